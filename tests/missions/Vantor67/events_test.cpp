// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, the stages in their orders (radars, helicopters, fighters), the
// tower's approach and the departures, the latches of the left conditions,
// and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor67_test {
namespace {

using Calls = std::vector<std::string>;

// The exact call text the trace holds when the module records reaction name. Tests compare whole
// strings, so every argument must match.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// PlaySound takes the looked-up sound id and the delay, with the fixed values "0" before them and
// "1" after. The delay defaults to 0, so sound("Marrowen13") expects a delay of 0.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
// Puts the event number in the fourth field and keeps the other fields fixed. For example,
// fireRecord(8) is "{-2,-2,0,8,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A schedule to entity 0 with delay "0", carrying event's fire record. Entity 0 is the one whose
// reset the first test reads under "attach 0".
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
// A schedule to the entity's own id whose record starts with state. For example,
// trigger("SensorTower", 2) schedules "{2,-2,0,-1,7}".
std::string trigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
// The lookup call followed by " = " and the id it returned, which is how the trace writes a call's
// result.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target in order, the id lookup comes directly before its destroyed observation. The
// expected reset list therefore interleaves lookups and observations, and reordering targets fails
// the first test.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// Argument order is subject id, distance, object id. The same order serves both the reached and
// the left query.
std::string query(const char* function, std::string_view subject, double distance, std::string_view object) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string reachedQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object);
}
// The reactions' timeline (records with delay 0), with the messages and the failure.
Calls timeline(const Trace& trace) {
  // Passes delay 0 and the two call prefixes. The messages and the mission failure are kept in the
  // timeline next to the reaction records.
  return reactionTimeline(trace, 0, {"Sim_Script_TplayMessage(", "Sim_Script_TmissionFailed("});
}
// Stamps every call in the group with the same time, so one tick's calls can be written as one
// list.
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
// Only the lookups, each with its returned id. This is for names the reset looks up without
// observing them.
Calls ids(std::initializer_list<const char*> names) {
  Calls calls;
  for (const char* name : names) calls.push_back(entityId(name));
  return calls;
}
// Event n's latch queries at reset, every condition clear.
Calls latches(int number) {
  // Collects the conditions of the kPolledEvents entry with this number. Each one becomes a
  // reached or left query, and " = 0" is appended because no entity is near anything at reset. A
  // number with no entry gives an empty list.
  Calls calls;
  for (const PolledEvent& e : kPolledEvents) {
    if (e.number != number) continue;
    for (const Polled& c : e.conditions) {
      calls.push_back(
          (c.reached ? reachedQuery(c.subject, c.distance, c.object) : leftQuery(c.subject, c.distance, c.object)) +
          " = 0");
    }
  }
  return calls;
}

// The comparison is exact, so each event's lookups must come in this order: first the call
// interval, which returns 1, then the sound id, then the entity ids or observations, then that
// event's latch queries. Inserting a lookup or reordering events breaks it.
TEST(Vantor67Events, ResetLooksUpSoundThenEntitiesObservingEachTargetAfterItsIdThenArmsLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("General_17"), entityId("Sa3_1Launcher2")},
      observed(1, {"Sa3_1Radar"}),
      observed(2, {"Sa3_2Radar"}),
      observed(3, kHelicopters),
      {soundId("Marrowen10"), entityId("SensorChop")},
      {soundId("Marrowen06")},
      ids({"Austin1", "Sa3_1Radar", "Sa3_2Radar"}),
      latches(5),
      {soundId("Marrowen09")},
      {soundId("Marrowen08"), entityId("SensorSAM")},
      {soundId("Marrowen07")},
      {soundId("Marrowen05")},
      {soundId("General79")},
      observed(10, kFighters),
      {soundId("Marrowen11"), entityId("PlaySound"), entityId("SensorBand")},
      {soundId("Marrowen13")},
      ids({"SensorTower", "Austin1"}),
      latches(12),
      {soundId("Marrowen14")},
      ids({"SensorTower", "Austin1", "SensorTower2", "SensorTower3"}),
      latches(13),
      {soundId("Marrowen15")},
      ids({"Mi8_1", "Austin1", "Mi8_2", "Mi8_3", "Mi8_4", "Mi8_5"}),
      latches(14),
  });
  // Only the calls made during entity 0's attach are compared. The run stops at 0.5, so no
  // scheduled record is involved.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Only the second radar fires 8, 7 and 6; the destruction of Sa3_1Radar
// plays "General_17" and disables the launcher whichever goes first, after
// its step sequence.
TEST(Vantor67Events, TheRadarsInBothOrders) {
  // The same three calls, in both orders, whenever Sa3_1Radar is destroyed.
  const Calls sam1 = {sound("General_17"), reaction("Sam1 is Destroyed"), trigger("Sa3_1Launcher2", 2)};
  // Delays of 3, 6 and 8. These calls appear at 2.5 in both orders, the moment the second radar
  // falls.
  const Calls followUps = joined({
      {sound("Marrowen07", 3.0), reaction("PlayMarrowen07")},
      {sound("Marrowen08", 6.0), debrief("SA3 destroyed "), reaction("Next_Choppers"), trigger("SensorSAM", 2)},
      {sound("Marrowen09", 8.0), reaction("TipsAboutChoppers")},
  });
  {
    Scenario scenario;
    scenario.addGlobal();
    // The second destroy of Sa3_2Radar at 3.5 must add nothing to the timeline.
    scenario.destroy(1.5, "Sa3_1Radar").destroy(2.5, "Sa3_2Radar").destroy(3.5, "Sa3_2Radar");
    EXPECT_EQ(timeline(run(scenario, 5)),
              joined({stamped(1.5, sam1), stamped(2.5, {fires(8), fires(7), fires(6), reaction("Sam2 is Destroyed")}),
                      stamped(2.5, followUps)}));
  }
  Scenario scenario;
  scenario.addGlobal();
  // Firing events 7 and 1 at 3.5, after both radars are gone, must add nothing either.
  scenario.destroy(1.5, "Sa3_2Radar").destroy(2.5, "Sa3_1Radar").fire(3.5, 7).fire(3.5, 1);
  EXPECT_EQ(timeline(run(scenario, 5)),
            joined({stamped(1.5, {reaction("Sam2 is Destroyed")}),
                    stamped(2.5, joined({{fires(8), fires(7), fires(6)}, sam1})), stamped(2.5, followUps)}));
}

// At the fifth helicopter the sequence fires 9 and 4 and then sets the
// signal; the leader navigates until its next cycle finds it set.
TEST(Vantor67Events, FiveHelicoptersReleaseTheFighters) {
  Scenario scenario;
  // MiG29_1 is added so that its own cycles can be read while the helicopters fall.
  scenario.addGlobal().add("MiG29_1");
  // Four helicopters fall at 1.5, 2.5, 3.5 and 4.5. Mi8_5 is the fifth at 5.5, and Mi8_1 is
  // destroyed again at 6.5 as a sixth delivery.
  for (int i = 0; i < 4; ++i) scenario.destroy(1.5 + i, kHelicopters[static_cast<std::size_t>(i)]);
  scenario.destroy(5.5, "Mi8_5").destroy(6.5, "Mi8_1");
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(timeline(trace),
            joined({stamped(1.5, {reaction("Counting Choppers")}), stamped(2.5, {reaction("Counting Choppers")}),
                    stamped(3.5, {reaction("Counting Choppers")}), stamped(4.5, {reaction("Counting Choppers")}),
                    stamped(5.5, {fires(9), fires(4), reaction("Counting Choppers")}),
                    stamped(5.5, {sound("Marrowen05", 2.0), reaction("PlayMarrowen05")}),
                    stamped(5.5, {sound("Marrowen10", 5.0), debrief("ChoppersDestoyred"), reaction("Moving On to MiGs"),
                                  trigger("SensorChop", 2)}),
                    // A sixth delivery still counts within the limit of 10, and fires nothing.
                    stamped(6.5, {reaction("Counting Choppers")})}));
  const int mig = idOf("MiG29_1");
  // The trace label of the leader's self-scheduled tick record. Its calls are read at whole times
  // below.
  const std::string tickOf = "handleEvent " + arg(mig) + " {-2,-2,0,-1,1}";
  const std::string schedule = callText("Sim_Behavior_Schedule", {arg(mig), "1", "{-2,-2,0,-1,1}"});
  const std::string endCycle = callText("Sim_Behavior_SetEndCycle", {arg(mig)});
  // While the signal is unset, each cycle checks player control and flight stage, both returning
  // 0, then navigates, ends the cycle and reschedules itself one second on.
  const Calls waiting = {callText("Sim_Conditions_IsControlledByPlayer", {arg(mig)}) + " = 0",
                         callText("Sim_BConditions_FlightStageCondition", {arg(mig)}) + " = 0",
                         callText("Sim_BActions_Navigate", {arg(mig)}), endCycle, schedule};
  // At 1.0 and 5.0 the signal is unset. Event 4 fires only at 5.5.
  for (double time : {1.0, 5.0}) EXPECT_EQ(trace.callsDuring(tickOf, time), waiting) << time;
  // The hand-over to combat air patrol, which flies from the cycle after.
  EXPECT_EQ(trace.callsDuring(tickOf, 6.0), (Calls{endCycle, schedule}));
  // At 7.0 the patrol cycle must differ from the waiting one and contain no Navigate call.
  const Calls patrol = trace.callsDuring(tickOf, 7.0);
  EXPECT_NE(patrol, waiting);
  EXPECT_EQ(std::count(patrol.begin(), patrol.end(), callText("Sim_BActions_Navigate", {arg(mig)})), 0);
}

// Event 11 fires at the fourth fighter (4.5), and the repeat of MiG29_2 at 5.5 adds nothing.
// Because PlaySound gets state 6 at 4.5, its closing message comes at 19 = 4 + 15 ticks, matching
// the 15-tick cut in programs_test. Marrowen01 at 3 is the opening message at interval 1.
TEST(Vantor67Events, FourFightersSendEveryoneHome) {
  Scenario scenario;
  scenario.addGlobal().add("PlaySound").add("SensorBand");
  scenario.destroy(1.5, "Su35_2").destroy(2.5, "MiG29_1").destroy(3.5, "Su35_1").destroy(4.5, "MiG29_2");
  scenario.destroy(5.5, "MiG29_2");
  const Trace trace = run(scenario, 25);
  const Calls goingHome = {sound("Marrowen11", 8.0), debrief("BanditsDestroyed. "), reaction("Going Home"),
                           trigger("PlaySound", 6), trigger("SensorBand", 2)};
  EXPECT_EQ(timeline(trace),
            joined({stamped(1.5, {reaction("Counting Bogies")}), stamped(2.5, {reaction("Counting Bogies")}),
                    stamped(3, {message("Marrowen01")}), stamped(3.5, {reaction("Counting Bogies")}),
                    stamped(4.5, {fires(11), message("General79"), reaction("Counting Bogies")}),
                    stamped(4.5, goingHome), stamped(19, {message("Marrowen12")})}));
  // SensorBand explodes only once, at the moment its state 2 arrives.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("SensorBand"))})), std::vector<double>{4.5});
}

TEST(Vantor67Events, DeparturesCountOnlyBeforeTheTowersApproach) {
  struct Case {
    const char* label;
    // Event 12 is the tower's approach and event 13 is a departure, as the expected reactions
    // show.
    std::vector<int> fired;  // one fire record per second from 1.5 on
    Calls expected;
  };
  const Calls approach = {sound("Marrowen13"), debrief("Close to tower"), reaction("Close than 200m"),
                          trigger("SensorTower", 2)};
  // Departures are counted against a limit, so the third 13 in the first case produces no
  // reaction. Once the approach has come, later departures still record "Far Than 200m" but never
  // play Marrowen14.
  const Case cases[] = {
      {"the 1st plays Marrowen14, the 2nd only names, the 3rd is beyond the limit",
       {13, 13, 13},
       joined({stamped(1.5, {message("Marrowen14"), reaction("Far Than 200m")}),
               stamped(2.5, {reaction("Far Than 200m")})})},
      {"after the approach departures add nothing and play nothing",
       {12, 13, 13},
       joined({stamped(1.5, approach), stamped(2.5, {reaction("Far Than 200m")}),
               stamped(3.5, {reaction("Far Than 200m")})})},
      {"one departure counted before the approach: the next reaction plays Marrowen14 again",
       {13, 12, 13},
       joined({stamped(1.5, {message("Marrowen14"), reaction("Far Than 200m")}), stamped(2.5, approach),
               stamped(3.5, {message("Marrowen14"), reaction("Far Than 200m")})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    // Fire times are 1.5, 2.5 and 3.5, one per entry.
    for (std::size_t i = 0; i < c.fired.size(); ++i) scenario.fire(1.5 + static_cast<double>(i), c.fired[i]);
    EXPECT_EQ(timeline(run(scenario, 5)), c.expected);
  }
}

// The tower within 200.0 at reset reacts only after leaving and coming back;
// the tower itself blows up 5 ticks after the record.
TEST(Vantor67Events, TheTowersApproachAfterLeavingAndComingBack) {
  Scenario scenario;
  scenario.addGlobal().add("SensorTower");
  // Austin1 is within 200 of the tower from 0 to 2 and again from 5. Being near at reset latches
  // the condition. The left tests at 1 to 3 must therefore come before the reached tests at 4 and
  // 5, and the reaction comes at 5. The tower explodes at 10, five ticks later.
  scenario.near("SensorTower", 200, "Austin1", 0, 2).near("SensorTower", 200, "Austin1", 5);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(trace.timesOf(reachedQuery("SensorTower", 200, "Austin1")), (std::vector<double>{0, 4, 5}));
  EXPECT_EQ(trace.timesOf(leftQuery("SensorTower", 200, "Austin1")),
            (std::vector<double>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(scripts(trace), (Calls{at(1, callText("Sim_Script_TvisibleOff", {arg(idOf("SensorTower"))})),
                                   at(10, callText("Sim_Script_Texplode", {arg(idOf("SensorTower"))}))}));
  EXPECT_EQ(timeline(trace), stamped(5, {sound("Marrowen13"), debrief("Close to tower"), reaction("Close than 200m"),
                                         trigger("SensorTower", 2)}));
}

// A left condition that holds at reset is latched: it needs a reached test
// before its leaving counts. One that is clear reacts at its first left test
// that holds.
TEST(Vantor67Events, ALeftConditionLatchedAtResetNeedsAReachedTestFirst) {
  {
    Scenario scenario;
    scenario.addGlobal();
    // Mi8_3 is near only at 3. Reached is tested at 1, 2 and 3; when it holds at 3, left is tested
    // at 3 and 4, and the reaction comes at 4. Reached testing then resumes at 5.
    scenario.near("Mi8_3", 10000, "Austin1", 3, 3);
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(trace.timesOf(reachedQuery("Mi8_3", 10000, "Austin1")), (std::vector<double>{1, 2, 3, 5, 6}));
    EXPECT_EQ(trace.timesOf(leftQuery("Mi8_3", 10000, "Austin1")), (std::vector<double>{0, 3, 4}));
    EXPECT_EQ(timeline(trace), stamped(4, {sound("Marrowen15"), reaction("ChopperLeft")}));
  }
  Scenario scenario;
  scenario.addGlobal();
  // Mi8_2 is near from 0 to 2. Left is tested each tick from 0 to 3, the reaction comes at 3, and
  // no left test follows.
  scenario.near("Mi8_2", 10000, "Austin1", 0, 2);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(trace.timesOf(leftQuery("Mi8_2", 10000, "Austin1")), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(timeline(trace), stamped(3, {sound("Marrowen15"), reaction("ChopperLeft")}));
}

TEST(Vantor67Events, SeveralLeftConditionsInOneTickReactOnceAndAllLatch) {
  Scenario scenario;
  scenario.addGlobal();
  // Both conditions are near from 0 to 2, and both hold their left test at 3. The expected
  // reaction and sound appear once, and afterwards both are tested only with reached queries.
  scenario.near("Austin1", 10000, "Sa3_1Radar", 0, 2).near("Sa3_2Radar", 15000, "Austin1", 0, 2);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(timeline(trace), stamped(3, {sound("Marrowen06"), reaction("MissedRadar")}));
  for (const auto& [subject, distance, object] :
       {std::tuple{"Austin1", 10000.0, "Sa3_1Radar"}, std::tuple{"Sa3_2Radar", 15000.0, "Austin1"}}) {
    SCOPED_TRACE(subject);
    EXPECT_EQ(trace.timesOf(leftQuery(subject, distance, object)), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(trace.timesOf(reachedQuery(subject, distance, object)), (std::vector<double>{4, 5}));
  }
}

TEST(Vantor67Events, RecordsThatReachNoEvent) {
  Scenario scenario;
  scenario.addGlobal();
  // Event numbers 0, -1 and 15, and a set-states record on the GlobalCharacter, all reach no
  // event. Event 9 reacts only the first time, and destroying Sa3_1Launcher1 is not observed.
  scenario.fire(1.5, 0).fire(1.5, -1).fire(1.5, 15).setStates(1.5, kGlobal, 2, 2);
  scenario.fire(2.5, 9).fire(3.5, 9).destroy(3.5, "Sa3_1Launcher1");
  EXPECT_EQ(timeline(run(scenario, 5)), stamped(2.5, {sound("Marrowen05", 2.0), reaction("PlayMarrowen05")}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor67Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  // Between the suspend at 2.5 and the resume at 4.5, the reach at 3.2, event 8 at 3.0 and the
  // destroy at 3.5 all arrive and are lost. The approach is seen only at 5.5, the tick after the
  // immediate one at resume.
  scenario.reached("SensorTower", 200, "Austin1", 3.2);
  scenario.suspend(2.5, kGlobal).fire(3.0, 8).destroy(3.5, "Sa3_2Radar").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 6);
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  EXPECT_EQ(timeline(trace), stamped(5.5, {sound("Marrowen13"), debrief("Close to tower"), reaction("Close than 200m"),
                                           trigger("SensorTower", 2)}));
}

}  // namespace
}  // namespace vantor67_test
