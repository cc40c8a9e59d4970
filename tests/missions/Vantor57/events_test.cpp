// The GlobalCharacter's events through the stand-in host: what reset looks
// up and hands the host, each reaction's calls in order, the latched polls,
// the limits and the records that are ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor57_test {
namespace {

// Gives "<time> <text>", the form in which reactionTimeline entries are compared.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Builds the PlaySound call made from entity 0 with the sound's id, the value (0.0 unless given)
// and 1.
std::string sound(std::string_view name, double value = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(value), "1"});
}
// Builds the Schedule call by which entity 0 fires event N after the delay; fired(1, 3.0) is the
// check loop scheduling its next check.
std::string fired(int event, double delay = 0.0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// Builds a Schedule call on the entity with delay 0 that carries trigger and motion in the first
// two fields; motion defaults to -2, e.g. record("SensorPass", 2) carries "{2,-2,0,-1,7}".
std::string record(std::string_view entity, int trigger, int motion = -2) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(trigger) + "," + arg(motion) + ",0,-1,7}"});
}
// Builds the poll call text together with its answer; the two wrappers below default that answer
// to 0.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view s, double d, std::string_view o, int answer = 0) {
  return test("Sim_Behavior_IsEntityReached", s, d, o, answer);
}
std::string leftTest(std::string_view s, double d, std::string_view o, int answer = 0) {
  return test("Sim_Behavior_IsEntityLeft", s, d, o, answer);
}
// Names the handling of event N's fire record on entity 0, used as the key for callsDuring.
std::string fireRecord(int event) { return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}"; }
// kGlobalTick names the handling of the global tick record; kTickRecord schedules the next one 1
// later and ends each tick's expected calls.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";
const std::string kTickRecord = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});

TEST(Vantor57EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  // Reset starts by asking for the call interval, which this host answers with 1.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // Event numbers are the table index plus one, which is why each observation record carries i +
  // 1.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // The receivers, the entity kept without use, the polled entities
    // (subject before object); then each destroyed target and its observation.
    std::vector<std::string> held;
    // held is rebuilt for each event, so an entity is looked up at most once within an event but
    // again in every other event that uses it.
    auto hold = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    // Order of first lookups: record receivers, then kept entities, then subject and object of
    // each non-destroyed condition.
    for (const TextRecord& r : event.records) hold(r.entity);
    for (const std::string& kept : event.kept) hold(kept);
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') continue;
      hold(c.subject);
      hold(c.object);
    }
    // Destroyed conditions come last: the subject is looked up (unless it already was), and its
    // observation for this event follows immediately.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      hold(c.subject);
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // Each reached or left condition is then polled once, answered 0, which sets the state its
    // latch starts from.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object));
      if (c.kind == 'L') expected.push_back(leftTest(c.subject, c.distance, c.object));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
  // Event 3 holds "SAM3_2" right after its sound.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  // Finds SAM3_2's lookup; the call just before it has to be the lookup of event 3's sound,
  // Quillan18.
  const auto sam = std::find(calls.begin(), calls.end(), entityId("SAM3_2"));
  ASSERT_NE(sam, calls.end());
  EXPECT_EQ(*(sam - 1), callText("Sim_Behavior_GetSoundId", {str("Quillan18")}) + " = " + arg(soundIdOf("Quillan18")));
}

TEST(Vantor57EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Each event is fired alone at 1.5, and the run stops at 1.5, so only that record's handling
    // is compared.
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    // The steps first: with every mission variable at 0.0 the check only
    // schedules the next one; the failure comes before everything else.
    if (number == 1) expected.push_back(fired(1, 3.0));
    if (number == 5) expected.push_back(callText("Sim_Script_TmissionFailed", {"0"}));
    // After any check or failure come the sound, the debrief, the reaction and then each record,
    // in table order.
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.soundValue));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.trigger, r.motion));
    EXPECT_EQ(trace.callsDuring(fireRecord(number)), expected);
  }
}

TEST(Vantor57EventsInHost, TheJeepsDestructionStartsACheckEveryThreeSecondsUntilTheGlobalCharacterIsSuspended) {
  struct Case {
    const char* label;
    bool destroyed;
    // The 12.5 check falls inside the suspension.
    bool suspended;  // from 10.0 to 14.0, when the check of 12.5 arrives
    std::vector<double> checks;
  };
  const Case cases[] = {
      {"never destroyed", false, false, {}},
      {"destroyed at 6.5", true, false, {6.5, 9.5, 12.5, 15.5, 18.5}},
      // The dropped record was the loop's only one: it ends for good.
      {"a check dropped while suspended", true, true, {6.5, 9.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().add("Jeep1");
    // The jeep's own program blows it up at 6; the destruction at 6.5 is what starts the checks.
    if (c.destroyed) scenario.destroy(6.5, "Jeep1");  // right after its explosion at 6
    if (c.suspended) scenario.suspend(10.0, kGlobal).resume(14.0, kGlobal);
    const Trace trace = run(scenario, 20);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("Jeep1"))})), std::vector<double>{6});
    // Checks run every 3.0 s from 6.5. When the 12.5 check arrives while the global character is
    // suspended it is dropped, so nothing further happens after 9.5.
    EXPECT_EQ(trace.timesOf(reaction("Checking AGL1")), c.checks);
    EXPECT_EQ(trace.timesOf(fired(1, 3.0)), c.checks);  // one record per check
  }
}

// With every latch clear, each tick asks the reached test; once a pair starts within its distance,
// the same pair is asked the left test.
TEST(Vantor57EventsInHost, EachTickAsksOnlyTheTestThatALatchWaitsFor) {
  struct Case {
    const char* label;
    bool within;  // every pair within its distance from attach on
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"clear latches",
       false,
       {reachedTest("SensorHilly", 5000.0, "Austin1"), reachedTest("SensorOneMore", 6000.0, "Austin1"),
        reachedTest("SensorPass", 4000.0, "Austin1"), reachedTest("SensorEndRiver", 2000.0, "Austin1"),
        leftTest("SensorEndRiver", 4000.0, "Austin1"), reachedTest("SenFlyAround", 2500.0, "Austin1"),
        reachedTest("SensFlySAM", 5000.0, "Austin1"), reachedTest("Austin1", 8500.0, "Atmo5"), kTickRecord}},
      {"within at attach",
       true,
       {leftTest("SensorHilly", 5000.0, "Austin1"), leftTest("SensorOneMore", 6000.0, "Austin1"),
        leftTest("SensorPass", 4000.0, "Austin1"), leftTest("SensorEndRiver", 2000.0, "Austin1"),
        leftTest("SensorEndRiver", 4000.0, "Austin1"), leftTest("SenFlyAround", 2500.0, "Austin1"),
        leftTest("SensFlySAM", 5000.0, "Austin1"), leftTest("Austin1", 8500.0, "Atmo5"), kTickRecord}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    if (c.within) {
      // Events 6, 9, 10, 11, 14, 15 and 16 own the polled pairs; each of their conditions is
      // placed within distance from time 0.
      for (const std::size_t e : {6u, 9u, 10u, 11u, 14u, 15u, 16u}) {
        for (const TextCondition& cond : kTextEvents[e - 1].conditions) {
          scenario.near(cond.subject, cond.distance, cond.object, 0.0);
        }
      }
    }
    const Trace trace = run(scenario, 1);
    // Compares the calls made while handling the tick at 1; SensorEndRiver's 4000.0 pair is asked
    // the left test in both cases.
    EXPECT_EQ(trace.callsDuring(kGlobalTick, 1), c.expected);
  }
}

TEST(Vantor57EventsInHost, TheEndOfTheRiverReactsToEitherCrossingCountedFromItsPositionAtReset) {
  struct Case {
    const char* label;
    std::vector<std::pair<double, double>> within4000;  // spans within 4000.0; beyond it otherwise
    double within2000;                                  // from then on within 2000.0 as well
    std::vector<double> reactions;
  };
  // 1e9 stands for never. Each reaction comes on the first whole tick after the crossing: 5.5
  // gives 6, 6.5 gives 7, and 4.5 gives 5.
  const Case cases[] = {
      {"beyond at reset, then within 2000.0", {{3.5, 1e9}}, 5.5, {6}},
      {"beyond at reset, within 4000.0 and out again", {{3.5, 6.5}}, 1e9, {7}},
      {"beyond all along", {}, 1e9, {}},
      {"within 4000.0 at reset and out", {{0.0, 4.5}}, 1e9, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    // With no span given, the pair is declared beyond 4000.0 from time 0 on.
    if (c.within4000.empty()) scenario.left("SensorEndRiver", 4000.0, "Austin1", 0.0);
    for (const auto& [from, until] : c.within4000) scenario.near("SensorEndRiver", 4000.0, "Austin1", from, until);
    scenario.reached("SensorEndRiver", 2000.0, "Austin1", c.within2000);
    const Trace trace = run(scenario, 12);
    EXPECT_EQ(trace.timesOf(reaction("Play23and24")), c.reactions);
  }
}

TEST(Vantor57EventsInHost, TheAircraftNearTheFirstHelicopterSendsAllFiveOff) {
  Scenario scenario;
  scenario.addGlobal().addAll(kHelicopters);
  // The other helicopters' positions do not matter.
  scenario.near("Austin1", 8500.0, "Atmo6", 2.5).near("Austin1", 8500.0, "Atmo5", 4.5);
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected = {reaction("ChopperMove")};
  for (const std::string& h : kHelicopters) expected.push_back(record(h, 2, 2));
  // In the tick at 5 the reached poll answers 1, and then the reaction and the five records
  // follow. The pair's poll switches to the left test within that same tick, before the next tick
  // is scheduled.
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 5),
            (std::vector<std::string>{
                reachedTest("SensorHilly", 5000.0, "Austin1"), reachedTest("SensorOneMore", 6000.0, "Austin1"),
                reachedTest("SensorPass", 4000.0, "Austin1"), reachedTest("SensorEndRiver", 2000.0, "Austin1"),
                leftTest("SensorEndRiver", 4000.0, "Austin1"), reachedTest("SenFlyAround", 2500.0, "Austin1"),
                reachedTest("SensFlySAM", 5000.0, "Austin1"), reachedTest("Austin1", 8500.0, "Atmo5", 1), expected[0],
                expected[1], expected[2], expected[3], expected[4], expected[5], leftTest("Austin1", 8500.0, "Atmo5"),
                kTickRecord}));
  // Helicopter i becomes visible and tracks "Path" followed by i + 5, so the first one follows
  // Path5.
  for (std::size_t i = 0; i < kHelicopters.size(); ++i) {
    const std::string id = arg(idOf(kHelicopters[i]));
    EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {2,2,0,-1,7}"),
              (std::vector<std::string>{callText("Sim_Script_TvisibleOn", {id}),
                                        callText("Sim_Script_MtrackPath", {id, str("Path" + std::to_string(i + 5)), "1",
                                                                           "0", "0", "0", "700"})}));
  }
}

TEST(Vantor57EventsInHost, ThePassBlowsUpBothEndSensorsAndTheAircraftsLossIsReportedOnce) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SensorPass", "SensorEarlyEnd"});
  // Austin1 is destroyed twice, at 8.5 and 9.5, but the loss is reported only for the first
  // destruction.
  scenario.near("SensorPass", 4000.0, "Austin1", 3.5).destroy(8.5, "Austin1").destroy(9.5, "Austin1");
  const Trace trace = run(scenario, 15);
  EXPECT_EQ(
      reactionTimeline(trace),
      (std::vector<std::string>{at(4, sound("Quillan17")), at(4, debrief("Flying OK")), at(4, reaction("Mission Pass")),
                                at(4, record("SensorPass", 2)), at(4, record("SensorEarlyEnd", 2)),
                                at(8.5, debrief("Not survived")), at(8.5, reaction("Not Survived"))}));
  // SensorEarlyEnd explodes at once with its record; SensorPass explodes seven seconds of ticks
  // later, at 11. The mission is never passed.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("SensorEarlyEnd"))})), std::vector<double>{4});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("SensorPass"))})), std::vector<double>{11});
  EXPECT_EQ(trace.count("Sim_Script_TmissionPassed"), 0u);
}

TEST(Vantor57EventsInHost, RecordsOutsideTheEventsDoNothingAndTheUnfiredEventsReactOnceToOutsideRecords) {
  Scenario scenario;
  // Event numbers 0, 18 and -1 lie outside the table and produce no calls at all.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 18).fire(1.5, -1);
  // Events 4, 7, 8 and 12 are fired twice each; they react only at 2.5, in event order, and their
  // 3.5 records do nothing.
  for (const int event : {4, 7, 8, 12}) scenario.fire(2.5, event).fire(3.5, event);
  const Trace trace = run(scenario, 4);
  for (const char* r : {"{-2,-2,0,0,4}", "{-2,-2,0,18,4}", "{-2,-2,0,-1,4}"}) {
    EXPECT_TRUE(trace.callsDuring(std::string("handleEvent 0 ") + r).empty()) << r;
  }
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, reaction("Above3")), at(2.5, reaction("ClosingColorado")),
                                      at(2.5, sound("Quillan12")), at(2.5, reaction("So Much Fun")),
                                      at(2.5, debrief("Survived")), at(2.5, reaction("Survived"))}));
}

}  // namespace
}  // namespace vantor57_test
