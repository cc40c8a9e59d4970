// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the latched polls, the observations and
// their limits, suspension, and the library behaviours that the mission's
// course relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor58_test {
namespace {

// Prefixes a call with its time, the form that the entries of reactions and reactionTimeline take.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The sound is played with the arguments 0, its id, 0 and 1, the same for every event.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The record that fires event k on the GlobalCharacter; event 3 gives "{-2,-2,0,3,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + arg(event) + ",4}"; }
// The schedule call that sends an entity a set-states record; record("NorthLauncher4", 3) carries
// "{3,-2,0,-1,7}", leaving the motion state unnamed.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// A host call whose only argument is the entity's id.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// The name look-up, answered with the id that the test's tables give the name.
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
// A reached or left query on subject, distance and object; the answer defaults to 0, the host's
// "not yet".
std::string test(const char* query, const std::string& subject, double distance, const std::string& object,
                 int answer = 0) {
  return callText(query, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
// Keeps only the reaction reports, each prefixed with its time.
std::vector<std::string> reactions(const Trace& trace) {
  std::vector<std::string> found;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}

// The expected attach sequence is built from the events table: first the call-interval query, then
// for each event in turn its sound look-up, its receiver and pair entities looked up once each in
// first-seen order, a fresh look-up of each destroyed or hit target directly before its
// observation, and finally one reached or left test per pair.
TEST(Vantor58EventsInHost, ResetLooksUpSoundReceiverAndEntitiesOnceEachWatchedTargetBeforeItsObservation) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The host answers an interval of 1, which is why the GlobalCharacter ticks on whole seconds in
  // these runs.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    std::vector<std::string> kept;
    // The receiver is looked up first, ahead of any pair entity.
    if (event.receiver != nullptr) kept.push_back(event.receiver);
    for (const TextCondition& c : event.conditions) {
      // Only reached and left pairs gather names here; destroyed and hit targets are looked up
      // again at their observations, even when a pair already named them.
      if (c.kind != 'R' && c.kind != 'L') continue;
      for (const std::string& name : {c.subject, c.object}) {
        // An entity shared by two pairs of one event is looked up only once.
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    for (const std::string& name : kept) expected.push_back(entityId(name));
    for (const TextCondition& c : event.conditions) {
      const std::string id = arg(idOf(c.subject));
      if (c.kind == 'D') {
        expected.push_back(entityId(c.subject));
        // The observation carries the event's own fire record, so a destruction comes back to
        // handleEvent as that event.
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", id, fireRecord(number)}));
      } else if (c.kind == 'H') {
        expected.push_back(entityId(c.subject));
        // A hit observation takes an extra argument of 1 ahead of the record.
        expected.push_back(callText("Sim_Actions_ObserveEventHit", {"0", id, "1", fireRecord(number)}));
      }
    }
    for (const TextCondition& c : event.conditions) {
      // Every pair is tested once at attach, and the default answer of 0 leaves no event fired.
      if (c.kind == 'R') expected.push_back(test("Sim_Behavior_IsEntityReached", c.subject, c.distance, c.object));
      if (c.kind == 'L') expected.push_back(test("Sim_Behavior_IsEntityLeft", c.subject, c.distance, c.object));
    }
  }
  // Id 0 is the GlobalCharacter, so these are the calls its attach made.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 3 and event 14 spelt out: the hit observation, and the pairs' entities each once.
  const std::vector<std::string> event3 = {
      callText("Sim_Behavior_GetSoundId", {str("Tessaly13")}) + " = " + arg(soundIdOf("Tessaly13")), entityId("F16_2"),
      callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf("F16_2")), "1", "{-2,-2,0,3,4}"})};
  // std::search requires the three calls to be contiguous and in this order.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event3.begin(), event3.end()), calls.end());
  std::vector<std::string> event14;
  for (const char* name :
       {"F15E_1", "MiG29_1_South", "F15E_3", "F15E_4", "F16_1", "F16_2", "MiG29_3_South", "F16_3", "F16_4"}) {
    event14.push_back(entityId(name));
  }
  // After the nine look-ups, only the first pair's reached test must follow at once.
  event14.push_back(test("Sim_Behavior_IsEntityReached", "F15E_1", 5000, "MiG29_1_South"));
  EXPECT_NE(std::search(calls.begin(), calls.end(), event14.begin(), event14.end()), calls.end());
}

// Fired alone at 1.5 s, each event makes exactly its optional sound, its reaction report and its
// optional record to the receiver, in that order, with no other call.
TEST(Vantor58EventsInHost, EachReactionPlaysItsSoundReportsItsNameThenSendsItsRecord) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    // Stopping at 1.5 s means only the fire record is handled, before any tick polls.
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    if (event.sound != nullptr) expected.push_back(sound(event.sound));
    expected.push_back(reaction(event.reaction));
    if (event.receiver != nullptr) expected.push_back(record(event.receiver, event.triggerState));
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(number)), expected);
  }
}

// One counting event with the destructions delivered to it and the number of them that must react.
struct CountCase {
  const char* reaction;
  std::vector<std::string> destroyed;  // one a second from 1.5 s on
  std::size_t reacts;                  // the first so many destructions react
};

// Destruction i comes at 1.5 + i seconds, so GotShutDown_1 must react at 1.5, 2.5, 3.5 and 4.5 and
// stay silent for the four losses from 5.5 to 8.5.
TEST(Vantor58EventsInHost, CountingEventsReactToTheirWatchedDestructionsUpToTheirLimits) {
  const CountCase cases[] = {
      {"Bullseye1", {"MiG29_1_South", "Bun_ZSU1", "MiG29_3_South", "Target_1_F15E"}, 3},
      {"Bullseye3", {"Target_1_F16", "MiG29_4_South", "Bunker_Middle", "Target_1_F16"}, 3},
      {"GotShutDown_1", {"F111_1", "F16_4", "F15E_3", "F16_1", "F15E_1", "F16_2", "F15E_4", "F16_3"}, 4},
      // Watches two aircraft under a limit of 3: a second report of one of them still counts.
      {"GotShutDown_2", {"F111_2", "F15E_2", "F111_2", "F15E_2"}, 3},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.reaction);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), c.destroyed[i]);
    // Twelve seconds leaves more than three seconds after the latest destruction, at 8.5, for any
    // late reaction to show.
    const Trace trace = run(scenario, 12);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.reacts; ++i)
      expected.push_back(at(1.5 + static_cast<double>(i), reaction(c.reaction)));
    EXPECT_EQ(reactionTimeline(trace), expected);
  }
}

// Each of the two watched losses reacts at its own time, 2.5 and 4.5.
TEST(Vantor58EventsInHost, GotShutDownTwoReactsTwiceForItsTwoAircraft) {
  Scenario scenario;
  scenario.addGlobal().destroy(2.5, "F15E_2").destroy(4.5, "F111_2");
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactions(trace),
            (std::vector<std::string>{at(2.5, reaction("GotShutDown_2")), at(4.5, reaction("GotShutDown_2"))}));
}

// F16_2 is hit twice and then destroyed; the hit event reacts once, and the loss reacts under
// GotShutDown_1.
TEST(Vantor58EventsInHost, AHitOnAustinTwoIsCalledOnceAndItsLossCountsAmongTheShotDown) {
  Scenario scenario;
  scenario.addGlobal().hit(2.5, "F16_2").hit(3.5, "F16_2").destroy(4.5, "F16_2");
  const Trace trace = run(scenario, 6);
  // Each hit hands the observed record back; the second finds the limit reached.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,3,4}"), (std::vector<double>{2.5, 3.5}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,3,4}"),
            (std::vector<std::string>{sound("Tessaly13"), reaction("Austin2Hit_13")}));
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,3,4}", 3).empty());
  // The loss at 4.5 reports GotShutDown_1 and nothing under the hit event.
  EXPECT_EQ(reactions(trace),
            (std::vector<std::string>{at(2.5, reaction("Austin2Hit_13")), at(4.5, reaction("GotShutDown_1"))}));
}

// The palace is destroyed twice but reacts only at 5.5: sound, report and a record setting the
// bunker's trigger state to 2; the message follows on the 15 s tick, and the bunker's own loss at
// 20.5 reacts as usual.
TEST(Vantor58EventsInHost, ThePalaceDownCallsTheBunkerMessageTenSecondsLater) {
  Scenario scenario;
  scenario.addGlobal().add("Bunker_Nth_Target");
  scenario.destroy(5.5, "Palace_Dom1").destroy(8.5, "Palace_Dom1").destroy(20.5, "Bunker_Nth_Target");
  const Trace trace = run(scenario, 22);
  // The extra prefix brings the message calls into the timeline among the reactions.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}), (std::vector<std::string>{
                                                                          at(5.5, sound("General_17")),
                                                                          at(5.5, reaction("BuickTargetDest_9")),
                                                                          at(5.5, record("Bunker_Nth_Target", 2)),
                                                                          at(15, message("Tessaly16")),
                                                                          at(20.5, sound("Tessaly17")),
                                                                          at(20.5, reaction("BunkerDestroy_17")),
                                                                      }));
}

// The launcher's combat is first disabled on its 1 s tick; the radar's loss at 12.5 plays,
// reports, sends the launcher state 3 and disables combat again.
TEST(Vantor58EventsInHost, TheRadarDownInTheFirstThirtyFiveSecondsKeepsTheLauncherSilentForGood) {
  Scenario scenario;
  scenario.addGlobal().add("NorthLauncher4");
  scenario.destroy(12.5, "NorthRADAR");
  // Running to 60 s goes well past the first 35 seconds, so any later re-enabling would appear in
  // the timeline.
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}),
            (std::vector<std::string>{
                at(1, own("Sim_Script_TdisableCombat", "NorthLauncher4")),
                at(12.5, sound("General_63")),
                at(12.5, reaction("NorthRadarDestroyed")),
                at(12.5, record("NorthLauncher4", 3)),
                at(12.5, own("Sim_Script_TdisableCombat", "NorthLauncher4")),
            }));
}

// The left test already holds at attach, yet no reaction comes until a reach: reached is asked at
// 1 to 4 and holds at 4, left is then asked at 4, 5 and 6 and holds at 6, which reacts, and the
// ticks at 7 and 8 return to the reached test.
TEST(Vantor58EventsInHost, ALeftTestThatHoldsAtAttachWaitsForAReachFirst) {
  Scenario scenario;
  scenario.addGlobal();
  // "SA3_Launch_2" is beyond 5000.0 of "F111_1" from the start, within it at 4, beyond it again from 6.
  scenario.near("SA3_Launch_2", 5000, "F111_1", 3.5, 5.2);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(6, sound("Tessaly3")), at(6, reaction("AAA_AtTarget_3"))}));
  // Until then the tick asks only the re-arming reached test, and then only the left test.
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Behavior_IsEntityReached", {arg(idOf("SA3_Launch_2")), "5000", arg(idOf("F111_1"))})),
      (std::vector<double>{1, 2, 3, 4, 7, 8}));
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Behavior_IsEntityLeft", {arg(idOf("SA3_Launch_2")), "5000", arg(idOf("F111_1"))})),
      (std::vector<double>{0, 4, 5, 6}));
}

TEST(Vantor58EventsInHost, MigsMigsMigsReactsToTheFirstOfItsPairsTheFifthAgainstTheThirdMig) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("F16_2", 5000, "MiG29_3_South", 2.5).near("F15E_1", 5000, "MiG29_1_South", 4.5);
  // Not one of its pairs.
  scenario.near("F16_2", 5000, "MiG29_1_South", 1.5).near("F15E_2", 5000, "MiG29_1_South", 1.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactions(trace), std::vector<std::string>{at(3, reaction("MigsMigsMigs_11"))});
}

// Each approach starts half a second before a tick and is reported on that tick, so 1.5 gives 2
// and 5.5 gives 6, each with its sound where the event has one.
TEST(Vantor58EventsInHost, ApproachesReportTheirReactionsAndTheAntennaPairAsWritten) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Target_1_F16", 20000, "F16_1", 1.5).near("Target_1_F15E", 20000, "F15E_1", 2.5);
  scenario.near("Target_1_F111", 14000, "F111_1", 3.5).near("SA3_Launch_3", 5000, "Bun_Antenna1", 4.5);
  scenario.near("SA3_Launch_1", 5000, "F111_2", 5.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(2, reaction("AustinIPInbound_4")),
                                         at(3, reaction("BuickIPInbound_19")),
                                         at(4, sound("Tessaly1")),
                                         at(4, reaction("Snake10M_1")),
                                         at(5, sound("Tessaly18")),
                                         at(5, reaction("SnakeEnter_18_")),
                                         at(6, sound("Tessaly2")),
                                         at(6, reaction("SnakeGoingIn_2")),
                                     }));
}

// Fire records 0, 19 and -1 match no event and do nothing; between suspend at 2.5 and resume at
// 5.5 both the fire and the destruction are lost; after resume event 4 reacts at 6.5 but not again
// at 7.5, while the destruction at 7.5 reports Bullseye2.
TEST(Vantor58EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterLosesItsRecords) {
  Scenario scenario;
  scenario.addGlobal();
  for (int number : {0, 19, -1}) scenario.fire(1.5, number);
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 4).destroy(3.5, "Bunker_South");
  scenario.resume(5.5, "GlobalCharacter").fire(6.5, 4).fire(7.5, 4).destroy(7.5, "Bunker_South");
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(6.5, sound("Tessaly6")),
                                         at(6.5, reaction("AustinEgressWest_6")),
                                         at(7.5, reaction("Bullseye2")),
                                     }));
}

TEST(Vantor58EventsInHost, APalaceHelicopterLeavesAControlledAircraftAloneAndEngagesAnyOtherTargetWithin4000) {
  Scenario scenario;
  scenario.addAll({"PalaceChopper1", "PalaceChopper2"});
  for (const char* chopper : {"PalaceChopper1", "PalaceChopper2"})
    scenario.answer("Sim_BConditions_TargetRange", chopper, 3000);
  // Written straight into the JSON because this answer is keyed on two arguments, the chopper's id
  // and the type name.
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_IsTargetType"},
                                      {"args", {idOf("PalaceChopper1"), "ControlledAircraft"}},
                                      {"value", 1}});
  // Both choppers see a target at 3000, inside 4000, but only PalaceChopper1's reads as a
  // controlled aircraft.
  const Trace trace = run(scenario, 3);
  for (const char* order : {"Sim_BActions_NextAirTarget", "Sim_BActions_StartCombat"}) {
    EXPECT_EQ(trace.count(own(order, "PalaceChopper1")), 0u) << order;
  }
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_NextAirTarget", "PalaceChopper2")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_StartCombat", "PalaceChopper2")), std::vector<double>{1});
  // The chopper that holds back still ends its cycle on every tick.
  EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "PalaceChopper1")), (std::vector<double>{1, 2, 3}));
}

// A primary target read as destroyed from 2.5 s stops F111_1 after its 2 s tick, and from 3.5 s
// stops F111_2 after its 3 s tick; every later tick sends the bomber home.
TEST(Vantor58EventsInHost, TheLevelBombersBombUntilTheirPrimaryTargetReadsDestroyedThenGoHome) {
  Scenario scenario;
  scenario.addAll(kBombers);
  scenario.answer("Sim_BConditions_PrimaryTargetDestroyed", "F111_1", 1, 2.5);
  scenario.answer("Sim_BConditions_PrimaryTargetDestroyed", "F111_2", 1, 3.5);
  const Trace trace = run(scenario, 5);
  for (const auto& [bomber, last] : {std::pair<std::string, double>{"F111_1", 2}, {"F111_2", 3}}) {
    SCOPED_TRACE(bomber);
    std::vector<double> bombing, home;
    // Each whole-second tick up to the bomber's last bombing time goes to bombing and the rest go
    // to home, so F111_1 gives {1, 2} and {3, 4, 5}.
    for (double t = 1; t <= 5; t += 1.0) (t <= last ? bombing : home).push_back(t);
    EXPECT_EQ(trace.timesOf(own("Sim_BActions_LevelRelease", bomber)), bombing);
    // Each bombing tick also drops iron bombs with the arguments 2, 20 and 45.
    EXPECT_EQ(trace.timesOf(callText("Sim_BActions_IronBomb", {arg(idOf(bomber)), "2", "20", "45"})), bombing);
    EXPECT_EQ(trace.timesOf(own("Sim_BActions_GoHome", bomber)), home);
  }
}

// The example file runs the palace, the radar, the hit, four losses and the bombers; in it the
// bombers act every five seconds, F111_1 going home from 35 s and F111_2 from 40 s.
TEST(Vantor58EventsInHost, ExampleScenarioRunsThePalaceTheRadarTheHitTheLossesAndTheBombers) {
  const Trace trace = runFile(vantor58(), VANTOR58_EXAMPLE);
  // A non-zero exit status would leave the trace meaningless, so the run must succeed before any
  // timeline is compared.
  ASSERT_EQ(trace.exitStatus, 0);
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}),
            (std::vector<std::string>{
                at(5, own("Sim_Script_TdisableCombat", "NorthLauncher4")),
                at(10.5, sound("General_17")),
                at(10.5, reaction("BuickTargetDest_9")),
                at(10.5, record("Bunker_Nth_Target", 2)),
                at(15.5, sound("General_63")),
                at(15.5, reaction("NorthRadarDestroyed")),
                at(15.5, record("NorthLauncher4", 3)),
                at(15.5, own("Sim_Script_TdisableCombat", "NorthLauncher4")),
                at(20, message("Tessaly16")),
                at(20.5, sound("Tessaly13")),
                at(20.5, reaction("Austin2Hit_13")),
                at(25.5, reaction("GotShutDown_1")),
                at(26.5, reaction("GotShutDown_1")),
                at(27.5, reaction("GotShutDown_1")),
                at(28.5, reaction("GotShutDown_1")),
            }));
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_LevelRelease", "F111_1")), (std::vector<double>{5, 10, 15, 20, 25, 30}));
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_GoHome", "F111_1")), (std::vector<double>{35, 40, 45, 50}));
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_LevelRelease", "F111_2")),
            (std::vector<double>{5, 10, 15, 20, 25, 30, 35}));
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_GoHome", "F111_2")), (std::vector<double>{40, 45, 50}));
}

}  // namespace
}  // namespace vantor58_test
