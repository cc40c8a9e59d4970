// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the step sequences
// over mission variables 1 to 4, the latched poll, and suspension. Each run
// is a fresh module, so the mission variables start at 0.0.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor22_test {
namespace {

// A trace line as reactionTimeline gives it: the time, a space, then the call.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The reaction passes the event's soundDouble as the parameter; the other three arguments are
// fixed.
std::string sound(std::string_view name, double parameter = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(parameter), "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// A state record is scheduled to its entity at once (delay "0"), with 7 as the last field of the
// event tuple.
std::string record(const TextRecord& r) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// Scheduling event k's fire record to entity 0, the GlobalCharacter, which the host then logs as
// fired(k); the ObserveEventDestroyed calls at reset carry the same tuple.
std::string fireRecord(int k) { return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + arg(k) + ",4}"}); }
std::string fired(int k) { return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"; }
// The reached and left tests take the same arguments in the same order; only the call name
// differs.
std::string reachedTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string leftTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) + " = " +
         arg(answer);
}

// Event k's reaction after its step sequence: sound, debriefing event,
// reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  // k is 1-based, as the events are numbered.
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDouble));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}
// rest is taken by value, so the caller's list is left unchanged.
std::vector<std::string> firstThen(const std::string& first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), first);
  return rest;
}

// Attach asks the call interval first, then for each event in order: its sound id, each name's
// entity id with the destruction observation right after the id of any name on its destroyed list,
// and last its reached tests, each answered 0 because nothing is near yet.
TEST(Vantor22EventsInHost, ResetLooksUpTheTextsListsObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // Running only to 0.5 keeps the trace to the attach, before the first tick at 1.
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name)));
      if (std::find(event.destroyed.begin(), event.destroyed.end(), name) != event.destroyed.end()) {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(name)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
      }
    }
    for (const TextPair& p : event.reached) expected.push_back(reachedTest(p, 0));
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired at 1.5 and again at 2.5; the second firing must produce no call at all,
// which shows the reaction runs once.
TEST(Vantor22EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnceOnly) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    std::vector<std::string> expected = reactionCalls(k);
    // With mission variables 3 and 4 at 0.0, events 15 and 22 fire 21 and 5 first of all.
    if (k == 15) expected = firstThen(fireRecord(21), expected);
    if (k == 22) expected = firstThen(fireRecord(5), expected);
    EXPECT_EQ(trace.callsDuring(fired(k)), expected);
    EXPECT_TRUE(trace.callsDuring(fired(k), 2.5).empty());
  }
}

// The mission variables a sequence sets are seen by the next one: each case
// fires the setting events first, then the one that reads.
struct SequenceCase {
  const char* label;
  std::vector<int> before;  // events fired first, one a second from 1.5 s
  int event;
  std::vector<std::string> expected;  // the calls of `event`'s reaction
};

// The event-15 cases show that it fires 21 only when neither event 20 (1.0) nor event 9 (2.0) has
// run, in either order; the event-22 cases show that it fires 5 unless event 6 ran first, and
// event 7, which sets only variable 1, does not prevent it.
TEST(Vantor22EventsInHost, TheTwoChoicesReadWhatEarlierReactionsLeftInMissionVariablesThreeAndFour) {
  const std::vector<SequenceCase> cases = {
      {"Flanker1 down, no attacker yet: event 21 first", {}, 15, firstThen(fireRecord(21), reactionCalls(15))},
      {"after SA10KillFlank (1.0)", {20}, 15, reactionCalls(15)},
      {"after T72KillFlank (2.0)", {9}, 15, reactionCalls(15)},
      {"after both, either order", {9, 20}, 15, reactionCalls(15)},
      {"after both, the other order", {20, 9}, 15, reactionCalls(15)},
      {"the radome down before RadarNotDest: event 5 first", {}, 22, firstThen(fireRecord(5), reactionCalls(22))},
      {"the radome down after RadarNotDest", {6}, 22, reactionCalls(22)},
      {"the radome down after Mig29Takeoff, which sets only variable 1",
       {7},
       22,
       firstThen(fireRecord(5), reactionCalls(22))},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    double time = 1.5;
    // time is used and then incremented: for {9, 20}, event 9 fires at 1.5, event 20 at 2.5 and
    // the event under test at 3.5.
    for (int k : c.before) scenario.fire(time++, k);
    scenario.fire(time, c.event);
    const Trace trace = run(scenario, time + 1);
    // Only the calls at the last firing time are compared, so the earlier events' reactions do not
    // enter.
    EXPECT_EQ(trace.callsDuring(fired(c.event), time), c.expected);
  }
}

// Flanker1 is destroyed twice but reacts once; at 2.5 event 15 schedules event 21, then both react
// and the team's sensor explodes, and at 4.5 the radome does the same with events 22 and 5.
TEST(Vantor22EventsInHost, FlankerDestroyedFiresTheDebriefingEventOnceAndTheRadomeTheRadarsLoss) {
  Scenario scenario;
  scenario.addGlobal().add("SenTeamNearPlane");
  scenario.destroy(2.5, "Flanker1").destroy(3.5, "Flanker1").destroy(4.5, "EWR_Radome1");
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected;
  for (const std::string& call : firstThen(fireRecord(21), reactionCalls(15))) expected.push_back(at(2.5, call));
  // The fire record was scheduled first, so event 21 reacts before the sensor blows up.
  for (const std::string& call : reactionCalls(21)) expected.push_back(at(2.5, call));
  expected.push_back(at(2.5, callText("Sim_Script_Texplode", {arg(idOf("SenTeamNearPlane"))})));
  for (const std::string& call : firstThen(fireRecord(5), reactionCalls(22))) expected.push_back(at(4.5, call));
  for (const std::string& call : reactionCalls(5)) expected.push_back(at(4.5, call));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_Texplode("}), expected);
  // The second destruction at 3.5 adds no second debriefing event.
  EXPECT_EQ(trace.count(debrief("FlankKillByPlane")), 1u);
}

TEST(Vantor22EventsInHost, EventSevenAfterEventSixChangesNoVariableAndBothReleaseOnlyOnce) {
  Scenario scenario;
  scenario.addGlobal().add("AlertMiG29_1");
  scenario.near("SenRadarDest", 100.0, "EWR_Radome1", 3.5).destroy(5.5, "SenRadarDest").destroy(7.5, "EWR_Radome1");
  const Trace trace = run(scenario, 9);
  std::vector<std::string> expected;
  // The reached condition holds from 3.5, so event 6 reacts on the next tick, 4; the destructions
  // react at their own times.
  for (const std::string& call : reactionCalls(6)) expected.push_back(at(4, call));
  for (const std::string& call : reactionCalls(7)) expected.push_back(at(5.5, call));
  // Variable 4 still 1.0: no record for event 5.
  for (const std::string& call : reactionCalls(22)) expected.push_back(at(7.5, call));
  EXPECT_EQ(reactionTimeline(trace, 0), expected);
  // The GlobalCharacter ticks first, so the MiG-29's wrapper sees 1.0 on the same tick and
  // hands over; its patrol runs from the next one on.
  const std::string mig = arg(idOf("AlertMiG29_1"));
  // 5 is the tick after event 6's reaction at 4.
  EXPECT_EQ(trace.timesOf(callText("Sim_Conditions_GetMyFormationPosition", {mig})).front(), 5);
}

// SmokyLand does not react at 1 although the helicopter is near from the start: the latch begins
// in the state found at attach, and the reaction comes only at 5, the tick after it comes back at
// 4.5.
TEST(Vantor22EventsInHost, LatchesStartFromTheStateAtAttachAndSeveralConditionsReactOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // The helicopter sits within 10.0 of the touchdown sensor at attach; it leaves at 3, comes back at 5.
  scenario.near("Smoky1_UH60", 10.0, "SenChopperLand", 0, 2.5).near("Smoky1_UH60", 10.0, "SenChopperLand", 4.5);
  // Both MI-24s within 2000.0 on one tick; two of the five fighters on one tick.
  scenario.near("MI24_1", 2000.0, "Smoky1_UH60", 1.5).near("MI24_2", 2000.0, "Smoky1_UH60", 1.5);
  // Two of the fighters reach Flanker1 on the same tick, yet FlankerBandits reacts only once, at
  // 3.
  scenario.near("AddSU35_2", 10000.0, "Flanker1", 2.5).near("AlertSU35_1", 10000.0, "Flanker1", 2.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.timesOf(reaction("SmokyLand")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(reaction("Choppers1Mile")), std::vector<double>{2});
  EXPECT_EQ(trace.timesOf(sound("Quillet8")), std::vector<double>{2});
  EXPECT_EQ(trace.timesOf(reaction("FlankerBandits")), std::vector<double>{3});
  // From then on both MI-24 pairs are latched: only their left tests are asked.
  const std::vector<TextPair>& choppers = kTextEvents[10].reached;
  // At 4 each pair is asked only its left test, once, answered 0, and no reached test answered 1
  // appears.
  const std::vector<std::string> tick4 = trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 4);
  EXPECT_EQ(std::count(tick4.begin(), tick4.end(), leftTest(choppers[0], 0)), 1);
  EXPECT_EQ(std::count(tick4.begin(), tick4.end(), leftTest(choppers[1], 0)), 1);
  EXPECT_EQ(std::count(tick4.begin(), tick4.end(), reachedTest(choppers[0], 1)), 0);
}

// 0, 24 and -1 name no event (23 still reacts below); while suspended from 2.5 to 5.5 the
// GlobalCharacter neither reacts to event 10 and the destruction at 3.5 nor polls any distance
// test.
TEST(Vantor22EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  for (int k : {0, 24, -1}) scenario.fire(1.5, k);
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 10).destroy(3.5, "Smoky1_UH60");
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 10).fire(7.5, 23);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 24, -1}) EXPECT_TRUE(trace.callsDuring(fired(k)).empty()) << k;
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    // The last tick before the suspend is at 2, and polling resumes at the resume time 5.5.
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5) << line.time << " " << line.text;
  }
  std::vector<std::string> expected;
  for (const std::string& call : reactionCalls(10)) expected.push_back(at(7.5, call));
  for (const std::string& call : reactionCalls(23)) expected.push_back(at(7.5, call));
  // The destruction at 3.5 has no reaction even after the resume: only events 10 and 23 appear,
  // both at 7.5.
  EXPECT_EQ(reactionTimeline(trace), expected);
}

}  // namespace
}  // namespace vantor22_test

namespace vantor22_test {
namespace {

// The example file runs as a whole; its reactions must appear in this order and at these times,
// and the two at 80.5 both come from one destruction of Flanker1.
TEST(Vantor22EventsInHost, ExampleScenarioRunsTheCommandoPathReleasesBothAlertsAndEndsWithEvent21) {
  const Trace trace = runFile(vantor22(), VANTOR22_EXAMPLE);
  // A non-zero exit status stops the test before the trace is read.
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(arg(line.time) + " " + line.text);
  }
  // The same form as the filtered trace lines: the time, a space, then the call.
  const auto named = [](double time, const char* name) {
    return arg(time) + " " + callText("Sim_Behavior_SetReactionOccurred", {str(name)});
  };
  EXPECT_EQ(reactions,
            (std::vector<std::string>{named(11, "SmokyLand"), named(21, "TeamKillGuard"), named(31, "TeamNearPlane"),
                                      named(41, "RadarNotDest"), named(71, "TeamBackInSmoky"),
                                      named(80.5, "FlankDestroyed"), named(80.5, "FlankKillByPlaneDeb")}));
  const auto script = [](const char* function, std::vector<std::string> args) {
    return callText(std::string("Sim_Script_") + function, args);
  };
  const std::string team = arg(idOf("CommandoTeam"));
  // The commando team takes its outward path once, at 16, launches at 21 and 28, and takes its way
  // back once, at 46.
  EXPECT_EQ(trace.timesOf(script("MtrackPath", {team, str("CommandoPath"), "1", "0", "0", "0", "20"})),
            std::vector<double>{16});
  EXPECT_EQ(trace.timesOf("Sim_Script_TlaunchAtTarget(" + team + ", "), (std::vector<double>{21, 28}));
  EXPECT_EQ(trace.timesOf(script("MtrackPath", {team, str("CommandoBack"), "1", "0", "0", "0", "20"})),
            std::vector<double>{46});
  // The helicopter's way out starts once, at 76, five seconds after TeamBackInSmoky.
  EXPECT_EQ(
      trace.timesOf(script("MtrackPath", {arg(idOf("Smoky1_UH60")), str("SmokyPathFrom"), "1", "0", "0", "0", "1500"})),
      std::vector<double>{76});
  // Flanker1 waits until the tick after TeamNearPlane, then navigates.
  const std::string flanker = arg(idOf("Flanker1"));
  EXPECT_EQ(trace.timesOf(callText("Sim_BActions_Navigate", {flanker})).front(), 34);
  // The MiG-29s hand over at 42 and pick their patrol lists at 44.
  for (const char* mig : {"AlertMiG29_1", "AlertMiG29_2"}) {
    // 44 is the first formation query of both MiG-29s, not only the first of one.
    EXPECT_EQ(trace.timesOf("Sim_Conditions_GetMyFormationPosition(" + arg(idOf(mig)) + ")").front(), 44) << mig;
  }
  // As in the single-event test, the debriefing text is submitted only once in the whole run.
  EXPECT_EQ(trace.count(callText("Sim_Actions_SubmitDebriefEvent", {str("FlankKillByPlane")})), 1u);
}

}  // namespace
}  // namespace vantor22_test
