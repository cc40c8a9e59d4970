// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the counter of destroyed air
// threats with the two events it fires, the latched polls of reached and
// left conditions, and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor70_test {
namespace {

using Calls = std::vector<std::string>;

// Builds the exact text a call leaves in the trace, so whole call lists can be compared line for
// line.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// PlaySound as the events issue it: 0, the sound's id, the delay, then 1. For example,
// sound("Pro4", 10.0) is what event 2 plays when the pair comes together.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// Both states are -2, the command is 0, then the event index and type 4. For example,
// fireRecord(14) is "{-2,-2,0,14,4}", the record the six air threats are observed with.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Entity 0 is the GlobalCharacter, as "attach 0" and kTick show, so this is an event scheduling
// another event's fire record after a delay.
std::string fires(int event, double delay) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
// A type-7 record scheduled with no delay to the receiver; it sets the trigger state and leaves
// the motion state at -2. motionRecord below mirrors it.
std::string triggerRecord(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string motionRecord(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{-2," + arg(state) + ",0,-1,7}"});
}
// The lookup call followed by " = " and the id the host answers, as these lines appear in the
// trace.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target, its id lookup comes immediately before its observe call, so targets interleave
// rather than all lookups coming first.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// Both distance tests take their arguments as subject id, distance, object id.
std::string query(const char* function, std::string_view subject, double distance, std::string_view object) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string reachedQuery(std::string_view subject, double distance, std::string_view object, int answer) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object) + " = " + arg(answer);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object, int answer) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object) + " = " + arg(answer);
}
// Each tick the GlobalCharacter gets a type-1 record and ends its handling by scheduling the next
// tick 1 s later, which matches the call interval of 1 that reset asks for.
const std::string kTick = "handleEvent 0 {-2,-2,0,-1,1}";
const std::string kReschedule = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});
// Puts the same time on every call, for reactions that happen in one delivery.
Calls stamped(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
Calls joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Reset first asks for the call interval. Then it goes through the events in index order: each
// looks up its sound (events 8 and 14 have none), then the entities of its conditions and
// receivers, then asks each condition once and observes each destroy target. All tests answer 0
// here. Lookups are not shared, so "Sensor" and "Force_1" are looked up again for events 3 and 4.
// Event 15 looks up its receiver SAM_1_1 before it observes SAM_1.
TEST(Vantor70Events, ResetLooksUpSoundThenConditionAndReceiverEntitiesThenObservesEachTarget) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Pro2"), entityId("Mi-24_1_1"), entityId("Austin_1"), entityId("Mi-24_1_2"), entityId("Austin_2"),
       entityId("Sensor3"), reachedQuery("Mi-24_1_1", 40000, "Austin_1", 0),
       reachedQuery("Mi-24_1_2", 40000, "Austin_2", 0), reachedQuery("Sensor3", 50000, "Sensor3", 0)},
      {soundId("Pro4"), entityId("Sensor"), entityId("Force_1"), reachedQuery("Sensor", 100, "Force_1", 0)},
      {soundId("Pro5"), entityId("Sensor"), entityId("Force_1"), leftQuery("Sensor", 100, "Force_1", 0)},
      {soundId("Pro6"), entityId("Force_1"), entityId("Sensor"), leftQuery("Force_1", 500, "Sensor", 0)},
      {soundId("Pro3"), entityId("EnemyHQ1"), entityId("EnemyHQ2"), entityId("EnemyHQ3"), entityId("EnemyHQ4"),
       entityId("EnemyHQ5")},
      {soundId("Pro10"), entityId("Force_2"), entityId("Force_1"), entityId("Force_3"), entityId("Force_4"),
       entityId("Force_5"), entityId("Force_6")},
      observed(6, {"EnemyHQ1"}),
      {soundId("Pro1"), entityId("SAM_1"), entityId("Austin_1"), reachedQuery("SAM_1", 43000, "Austin_1", 0)},
      {soundId("Ulvane4"), entityId("Red_1"), entityId("Austin_1"), reachedQuery("Red_1", 45000, "Austin_1", 0)},
      {soundId("General_13")},
      observed(10, {"RedTank3"}),
      {soundId("General_37")},
      observed(11, {"EnemyHQ10"}),
      {soundId("General_32")},
      {soundId("General_14")},
      observed(14, {"Mi-24_1_1", "Mi-24_1_2", "Mi-24_1_3", "Red_1", "Red_2", "Red_3"}),
      {soundId("General_66"), entityId("SAM_1_1")},
      observed(15, {"SAM_1"}),
      {soundId("Pro8")},
      observed(16, {"RedTank1", "RedTank2", "RedTank4"}),
      {soundId("Pro9")},
  });
  // The comparison is exact, so any extra, missing or reordered reset call fails the test.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Only the delivery that brings mission variable 1 to exactly 6.0 fires
// events 5 and 17, with their delays; past the limit nothing is called.
TEST(Vantor70Events, TheSixthAirThreatDownFiresLaseTargetAndStartLaser) {
  // The six observed air threats are lost in an order unlike the observe order at reset; the count
  // does not depend on which entity goes down.
  const std::vector<std::string> losses = {"Mi-24_1_2", "Red_1", "Mi-24_1_1", "Red_3", "Mi-24_1_3", "Red_2"};
  Scenario scenario;
  scenario.addGlobal();
  for (std::size_t i = 0; i < losses.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), losses[i]);
  // A seventh loss past the count of six, which must call nothing.
  scenario.destroy(7.5, "Red_1");
  const Trace trace = run(scenario, 70);
  // The host delivers each loss's record at once, at the loss's time.
  const std::string delivery = "handleEvent 0 " + fireRecord(14);
  // The bound i + 1 < size stops before the sixth loss at 6.5, which is checked on its own below.
  for (std::size_t i = 0; i + 1 < losses.size(); ++i) {
    EXPECT_EQ(trace.callsDuring(delivery, 1.5 + static_cast<double>(i)), Calls{reaction("Hli_Down")}) << i + 1;
  }
  // At 6.5 the two schedules come before the reaction. The delays give LaseTarget at 6.5 + 5 =
  // 11.5 and StartLaser at 6.5 + 55 = 61.5, which is why the run lasts 70 s.
  EXPECT_EQ(trace.callsDuring(delivery, 6.5), (Calls{fires(5, 5.0), fires(17, 55.0), reaction("Hli_Down")}));
  EXPECT_TRUE(trace.callsDuring(delivery, 7.5).empty());
  // LaseTarget plays Pro3 with no delay, then sends trigger state 1 to EnemyHQ1 through EnemyHQ4
  // and state 2 to EnemyHQ5.
  EXPECT_EQ(
      trace.callsDuring("handleEvent 0 " + fireRecord(5)),
      (Calls{sound("Pro3", 0.0), reaction("LaseTarget"), triggerRecord("EnemyHQ1", 1), triggerRecord("EnemyHQ2", 1),
             triggerRecord("EnemyHQ3", 1), triggerRecord("EnemyHQ4", 1), triggerRecord("EnemyHQ5", 2)}));
  EXPECT_EQ(trace.timesOf(reaction("LaseTarget")), std::vector<double>{11.5});
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(17)), (Calls{sound("Pro9", 0.0), reaction("StartLaser")}));
  EXPECT_EQ(trace.timesOf(reaction("StartLaser")), std::vector<double>{61.5});
}

// EnemyHQ1 through EnemyHQ4 designate themselves at their first tick, before any event. After the
// record at 10.5, all five designate themselves. The second fire at 12.5 finds the limit used: no
// reaction and no designations.
TEST(Vantor70Events, LaseTargetMakesEveryHeadquartersDesignateItself) {
  Scenario scenario;
  scenario.addGlobal().addAll(range("EnemyHQ", 1, 5));
  scenario.fire(10.5, 5).fire(12.5, 5);
  const Trace trace = run(scenario, 14);
  Calls expected;
  for (int i = 1; i <= 4; ++i) expected.push_back(at(1, "EnemyHQ" + std::to_string(i)));
  for (int i = 1; i <= 5; ++i) expected.push_back(at(10.5, "EnemyHQ" + std::to_string(i)));
  Calls designations;
  // Only designations with flag 1 on one of the five headquarters' ids are kept, tagged with their
  // time.
  for (const Line& line : trace.filter({"Sim_Actions_SetDesignation("})) {
    for (int i = 1; i <= 5; ++i) {
      const std::string hq = "EnemyHQ" + std::to_string(i);
      if (line.text == callText("Sim_Actions_SetDesignation", {arg(idOf(hq)), "1"})) {
        designations.push_back(at(line.time, hq));
      }
    }
  }
  EXPECT_EQ(designations, expected);
  EXPECT_EQ(trace.count(reaction("LaseTarget")), 1u);
}

TEST(Vantor70Events, TheCampDestroyedSendsTheGroundForceAlongItsPaths) {
  Scenario scenario;
  scenario.addGlobal().addAll(kForce);
  scenario.destroy(5.5, "EnemyHQ1").destroy(6.5, "EnemyHQ1");
  const Trace trace = run(scenario, 7);
  // Pro10 plays after 2 s, then motion state 2 goes to each force in receiver order, with Force_2
  // first as in reset's lookups.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(6)),
            (Calls{sound("Pro10", 2.0), reaction("Camp_Destroied"), motionRecord("Force_2", 2),
                   motionRecord("Force_1", 2), motionRecord("Force_3", 2), motionRecord("Force_4", 2),
                   motionRecord("Force_5", 2), motionRecord("Force_6", 2)}));
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(6), 6).empty());
  Calls paths;
  // The path name is "Path_Force" plus the last character of the force's name, so Force_2 becomes
  // Path_Force2. All six paths start at 5.5 because the records are scheduled with no delay.
  for (const std::string force : {"Force_2", "Force_1", "Force_3", "Force_4", "Force_5", "Force_6"}) {
    const std::string name = std::string("Path_Force") + force.back();
    paths.push_back(
        at(5.5, callText("Sim_Script_MtrackPath", {arg(idOf(force)), str(name), "1", "0", "0", "0", "400"})));
  }
  EXPECT_EQ(stampedCalls(trace, {"Sim_Script_MtrackPath("}), paths);
}

TEST(Vantor70Events, TheSamDownTakesTheLongRangeSiteOutOfCombatAgain) {
  Scenario scenario;
  scenario.addGlobal().add("SAM_1_1");
  scenario.destroy(4.5, "SAM_1");
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(15)),
            (Calls{sound("General_66", 3.0), reaction("Sam_Down"), triggerRecord("SAM_1_1", 1)}));
  // SAM_1_1 disables combat at its start and again when trigger state 1 arrives at 4.5.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TdisableCombat", {arg(idOf("SAM_1_1"))})),
            (std::vector<double>{1, 4.5}));
}

// Each case runs on a fresh GlobalCharacter for 7 s and compares only the reaction timeline.
TEST(Vantor70Events, SingleReactionsAndIgnoredRecords) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  const Case cases[] = {
      {"tanks", [](Scenario& s) { s.destroy(1.5, "RedTank3").destroy(2.5, "EnemyHQ10").destroy(3.5, "RedTank3"); },
       joined({stamped(1.5, {sound("General_13", 0.0), reaction("Yeha1")}),
               stamped(2.5, {sound("General_37", 0.0), reaction("Yeha2")})})},
      {"NiceHits at the first of three tanks only",
       [](Scenario& s) { s.destroy(1.5, "RedTank2").destroy(2.5, "RedTank1").destroy(3.5, "RedTank4"); },
       stamped(1.5, {sound("Pro8", 6.0), reaction("NiceHits")})},
      {"events fired only from outside",
       [](Scenario& s) { s.fire(1.5, 8).fire(2.5, 12).fire(3.5, 13).fire(4.5, 17).fire(5.5, 8); },
       joined({stamped(1.5, {debrief("Force_Stoped"), reaction("Force_Stoped")}),
               stamped(2.5, {sound("General_32", 0.0), reaction("Yeha3")}),
               stamped(3.5, {sound("General_14", 0.0), reaction("Yeha4")}),
               stamped(4.5, {sound("Pro9", 0.0), reaction("StartLaser")})})},
      {"a fire record of the counter counts like a loss", [](Scenario& s) { s.fire(1.5, 14); },
       stamped(1.5, {reaction("Hli_Down")})},
      {"indexes 0, 18 and -1 and other record types are ignored",
       [](Scenario& s) {
         // 0, 18 and -1 lie outside the events' indexes 1 to 17, so no event reacts.
         s.fire(1.5, 0).fire(1.5, 18).fire(1.5, -1);
         // Records of types 7 and 3 carry an eventIndex of 5 but still reach no event; here only
         // type-4 records select an event by index.
         s.deliver(2.5, kGlobal, {{"type", 7}, {"triggerState", 1}, {"eventIndex", 5}});
         s.deliver(2.5, kGlobal, {{"type", 3}, {"command", 5}, {"eventIndex", 5}});
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(reactionTimeline(run(scenario, 7)), c.expected);
  }
}

// One tick's polls while nothing is near: events 1, 2, 3, 4, 7 and 9 in index
// order; a reached condition asks only the reached test while its latch is
// clear, a left condition only the left test.
Calls quietTick(std::string_view sensorForceQuery) {
  // The fifth entry is event 3's query, which the caller passes because it depends on event 3's
  // latch; event 2's reached query before it is asked on the same pair.
  return {reachedQuery("Mi-24_1_1", 40000, "Austin_1", 0),
          reachedQuery("Mi-24_1_2", 40000, "Austin_2", 0),
          reachedQuery("Sensor3", 50000, "Sensor3", 0),
          reachedQuery("Sensor", 100, "Force_1", 0),
          std::string(sensorForceQuery),
          leftQuery("Force_1", 500, "Sensor", 0),
          reachedQuery("SAM_1", 43000, "Austin_1", 0),
          reachedQuery("Red_1", 45000, "Austin_1", 0),
          kReschedule};
}

// With nothing placed, the host answers 0 to both tests, so event 3's latch stays clear and it
// keeps asking the left test.
TEST(Vantor70Events, AQuietTickAsksEachConditionWhatItsLatchWaitsFor) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 2.5);
  EXPECT_EQ(trace.callsDuring(kTick, 1), quietTick(leftQuery("Sensor", 100, "Force_1", 0)));
  EXPECT_EQ(trace.callsDuring(kTick, 2), quietTick(leftQuery("Sensor", 100, "Force_1", 0)));
}

// "Sensor" near "Force_1" from 2.5 to 4.5: event 2 (reached) reacts on the
// approach, event 3 (left), latched at reset because the pair is apart,
// first re-arms on the approach and reacts when they part again.
TEST(Vantor70Events, AReachedAndALeftConditionOnOnePairTickByTick) {
  // The pair is near only during the ticks at 3 and 4.
  Scenario scenario;
  scenario.addGlobal().near("Sensor", 100.0, "Force_1", 2.5, 4.5);
  const Trace trace = run(scenario, 6.5);
  const Calls reset = trace.callsDuring("attach 0");
  // At reset the left test answered 1, which latches event 3; that is why tick 1 asks it the
  // reached test.
  EXPECT_NE(std::find(reset.begin(), reset.end(), leftQuery("Sensor", 100, "Force_1", 1)), reset.end());
  const std::string mi1 = reachedQuery("Mi-24_1_1", 40000, "Austin_1", 0);
  const std::string mi2 = reachedQuery("Mi-24_1_2", 40000, "Austin_2", 0);
  const std::string self = reachedQuery("Sensor3", 50000, "Sensor3", 0);
  const std::string forceLeft = leftQuery("Force_1", 500, "Sensor", 0);
  const std::string sam = reachedQuery("SAM_1", 43000, "Austin_1", 0);
  const std::string red = reachedQuery("Red_1", 45000, "Austin_1", 0);
  // Tick 1: event 3's latch is set, so it asks the reached test.
  EXPECT_EQ(trace.callsDuring(kTick, 1),
            (Calls{mi1, mi2, self, reachedQuery("Sensor", 100, "Force_1", 0), reachedQuery("Sensor", 100, "Force_1", 0),
                   forceLeft, sam, red, kReschedule}));
  // Tick 3: event 2 reacts and is asked the left test at once; event 3 re-arms.
  EXPECT_EQ(trace.callsDuring(kTick, 3),
            (Calls{mi1, mi2, self, reachedQuery("Sensor", 100, "Force_1", 1), sound("Pro4", 10.0),
                   reaction("Force_in_Truble"), leftQuery("Sensor", 100, "Force_1", 0),
                   reachedQuery("Sensor", 100, "Force_1", 1), leftQuery("Sensor", 100, "Force_1", 0), forceLeft, sam,
                   red, kReschedule}));
  // Tick 4: both latches wait for the pair to part.
  EXPECT_EQ(trace.callsDuring(kTick, 4),
            (Calls{mi1, mi2, self, leftQuery("Sensor", 100, "Force_1", 0), leftQuery("Sensor", 100, "Force_1", 0),
                   forceLeft, sam, red, kReschedule}));
  // Tick 5: they part: event 2 re-arms, event 3 reacts.
  EXPECT_EQ(trace.callsDuring(kTick, 5),
            (Calls{mi1, mi2, self, leftQuery("Sensor", 100, "Force_1", 1), leftQuery("Sensor", 100, "Force_1", 1),
                   sound("Pro5", 5.0), reaction("Force_GiveTarget"), forceLeft, sam, red, kReschedule}));
  // Tick 6: event 2 waits for the approach again, event 3 for it too (limit used).
  EXPECT_EQ(trace.callsDuring(kTick, 6),
            (Calls{mi1, mi2, self, reachedQuery("Sensor", 100, "Force_1", 0), reachedQuery("Sensor", 100, "Force_1", 0),
                   forceLeft, sam, red, kReschedule}));
}

// Left is asked at 0 through 4 and answers 1 at 4, so the event reacts there. The latch then asks
// reached at 5, 6 and 7, and the answer 1 at 7 re-arms it. A reached answer of 1 is followed by
// the left test in the same tick, which is why 7 appears in both lists.
TEST(Vantor70Events, ALeftConditionReactsWhenTheForcePartsFromTheSensor) {
  Scenario scenario;
  scenario.addGlobal().left("Force_1", 500.0, "Sensor", 3.5, 5.5).left("Force_1", 500.0, "Sensor", 8.5);
  scenario.reached("Force_1", 500.0, "Sensor", 6.5, 7.5);
  const Trace trace = run(scenario, 9.5);
  const std::string leftTest = query("Sim_Behavior_IsEntityLeft", "Force_1", 500, "Sensor");
  const std::string reachedTest = query("Sim_Behavior_IsEntityReached", "Force_1", 500, "Sensor");
  EXPECT_EQ(trace.timesOf(leftTest), (std::vector<double>{0, 1, 2, 3, 4, 7, 8, 9}));
  EXPECT_EQ(trace.timesOf(reachedTest), (std::vector<double>{5, 6, 7}));
  // The second parting finds the limit used: no second reaction.
  EXPECT_EQ(reactionTimeline(trace), stamped(4, {sound("Pro6", 5.0), reaction("Help_Tiger3")}));
}

// The pair is near at reset, so the latch starts set. Left is asked at 1 through 4 and answers 1
// at 4, after which reached is asked only from the next tick. Reached answers 1 at 6, which brings
// the reaction and a left test in the same tick.
TEST(Vantor70Events, AReachedConditionHoldingAtResetMustLeaveFirst) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("SAM_1", 43000.0, "Austin_1", 0, 3.5).near("SAM_1", 43000.0, "Austin_1", 5.5);
  const Trace trace = run(scenario, 7.5);
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityReached", "SAM_1", 43000, "Austin_1")),
            (std::vector<double>{0, 5, 6}));
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityLeft", "SAM_1", 43000, "Austin_1")),
            (std::vector<double>{1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(reactionTimeline(trace), stamped(6, {sound("Pro1", 20.0), reaction("Target_In_Sighet")}));
}

// Whichever helicopter comes first plays "Pro2"; the other still latches.
// "Sensor3" against itself, true at reset, only ever asks the left test.
TEST(Vantor70Events, HelicoptersCommingReactsOnce) {
  // Mi-24_1_2 is near from 2.5, so the reaction comes at 3 with no delay. Red_1, near from 3.5,
  // reacts at 4 with Ulvane4 after 15 s.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Mi-24_1_2", 40000.0, "Austin_2", 2.5).near("Mi-24_1_1", 40000.0, "Austin_1", 4.5);
  scenario.near("Sensor3", 50000.0, "Sensor3", 0);
  scenario.near("Red_1", 45000.0, "Austin_1", 3.5);
  const Trace trace = run(scenario, 6.5);
  EXPECT_EQ(reactionTimeline(trace), joined({stamped(3, {sound("Pro2", 0.0), reaction("Helicopters_comming")}),
                                             stamped(4, {sound("Ulvane4", 15.0), reaction("RedComming")})}));
  // Mi-24_1_1's reached answer of 1 at 5 latches it without a second reaction, and from then on it
  // is asked the left test.
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityLeft", "Mi-24_1_1", 40000, "Austin_1")),
            (std::vector<double>{5, 6}));
  // The pair is near from 0, so the reached answer at reset latches it, and every later tick asks
  // only the left test.
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityReached", "Sensor3", 50000, "Sensor3")), std::vector<double>{0});
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityLeft", "Sensor3", 50000, "Sensor3")),
            (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost, and the count stays unused.
TEST(Vantor70Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  // The fire record at 3.0 and the loss of EnemyHQ1 at 3.5 both arrive while the GlobalCharacter
  // is suspended.
  scenario.suspend(2.5, kGlobal).fire(3.0, 5).destroy(3.5, "EnemyHQ1").resume(4.5, kGlobal);
  scenario.fire(6.5, 5);
  const Trace trace = run(scenario, 7);
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  // The tick given at resume asks no distance test, because the events are still suspended then.
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  EXPECT_EQ(trace.count(reaction("Camp_Destroied")), 0u);
  // Nothing was used up during the suspension, so the second fire at 6.5 still reacts.
  EXPECT_EQ(trace.timesOf(reaction("LaseTarget")), std::vector<double>{6.5});
}

}  // namespace
}  // namespace vantor70_test
