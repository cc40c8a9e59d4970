// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the gun sites'
// markers and their counter, the helicopter's route and the latched polls,
// limits, and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor14_test {
namespace {

// Prefixes a call with its time, giving the "<time> <call>" form that reactionTimeline entries
// take in these tests.
std::string at(double time, const std::string &text) {
  return arg(time) + " " + text;
}
std::string reaction(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
// The sound is passed by the id soundIdOf gives its name, between fixed arguments, so the expected
// text matches whatever id the host handed out at reset.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), "0", "1"});
}
// One Schedule call per table record, addressed to the record's entity by id, with the record's
// trigger state in the first slot of the brace list and the other slots fixed.
std::string record(const TextRecord &r) {
  return callText(
      "Sim_Behavior_Schedule",
      {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + ",-2,0,-1,7}"});
}
// Has the same brace list as fireRecord(k) and the ObserveEventDestroyed records, so a scheduled
// fire of event k comes back as that record.
std::string fireCall(int k) {
  return callText("Sim_Behavior_Schedule",
                  {"0", "0", "{-2,-2,0," + arg(k) + ",4}"});
}
// One latched poll as the trace shows it: the left or reached test chosen by leftTest, then " = "
// and the host's answer.
std::string test(const TextPair &p, bool leftTest, int answer) {
  return callText(
             leftTest ? "Sim_Behavior_IsEntityLeft"
                      : "Sim_Behavior_IsEntityReached",
             {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string script(std::string_view function, std::vector<std::string> args) {
  return callText("Sim_Script_" + std::string(function), args);
}
// Labels the host's delivery of event k's record to character 0; callsDuring with this label picks
// out only the calls that delivery made.
std::string fireRecord(int k) {
  return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}";
}
// The per-tick record; callsDuring with it selects what one tick's polling did.
const std::string kTickRecord = "handleEvent 0 {-2,-2,0,-1,1}";

// Event k's reaction without its step sequence: sound, debriefing event,
// reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  // Event numbers start at 1, so event k is table row k - 1; for example, event 1 reads
  // kTextEvents[0].
  const TextEvent &event = kTextEvents[static_cast<std::size_t>(k - 1)];
  std::vector<std::string> calls;
  // Events without a sound or debriefing text leave those calls out, but every reaction still sets
  // its reaction name before its records.
  if (event.sound != nullptr)
    calls.push_back(sound(event.sound));
  if (event.debrief != nullptr)
    calls.push_back(
        callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord &r : event.records)
    calls.push_back(record(r));
  return calls;
}
// Every call of one reaction gets the same time, since a reaction runs entirely inside one
// delivery.
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string &call : reactionCalls(k))
    timed.push_back(at(time, call));
  return timed;
}
void append(std::vector<std::string> &to,
            const std::vector<std::string> &calls) {
  to.insert(to.end(), calls.begin(), calls.end());
}

TEST(
    Vantor14EventsInHost,
    ResetLooksUpTheTextsListsObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  // Running only to 0.5 ends before the first tick, so the trace holds nothing but what attach
  // did.
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The host answers the call-interval query with 1, which sets the 1 s ticks the later tests
  // count on.
  std::vector<std::string> expected = {
      callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // Events are walked in table order, and i + 1 is the event number written into each observed
  // record; for example, i = 0 gives {-2,-2,0,1,4}.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(
          callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
          arg(soundIdOf(event.sound)));
    }
    for (const std::string &name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) +
                         " = " + arg(idOf(name)));
      // A looked-up name listed as destroyed is observed right after its own lookup, before the
      // event's next lookup.
      if (std::find(event.destroyed.begin(), event.destroyed.end(), name) !=
          event.destroyed.end()) {
        expected.push_back(
            callText("Sim_Actions_ObserveEventDestroyed",
                     {"0", arg(idOf(name)),
                      "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
      }
    }
    // Each polled pair is tested once at attach, with its left or reached test as p.left says, and
    // the host answers 0.
    for (const TextPair &p : event.polled)
      expected.push_back(test(p, p.left, 0));
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor14EventsInHost,
     EachReactionRunsItsActionsInTheFixedOrderUpToItsLimit) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    // Each event is fired twice in its own scenario, so counts from one event cannot change
    // another's limit.
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireRecord(k)), reactionCalls(k));
    // A limit of 1 allows only the first firing, so the firing at 2.5 must add no calls at all.
    const bool again = kTextEvents[static_cast<std::size_t>(k - 1)].limit > 1;
    EXPECT_EQ(trace.callsDuring(fireRecord(k), 2.5),
              again ? reactionCalls(k) : std::vector<std::string>{});
  }
}

TEST(Vantor14EventsInHost, TheJailTentsTrailingSpacesReachTheHost) {
  Scenario scenario;
  scenario.addGlobal().destroy(1.5, "CampTent_1").destroy(2.5, "CampTent_2");
  const Trace trace = run(scenario, 3);
  // The exact texts include the trailing space, so a count of 1 shows the name reached the host
  // with that space.
  for (const char *text :
       {"NorthernJailTentDestroyed ", "SouthernJailTentDestroyed "}) {
    EXPECT_EQ(trace.count("Sim_Actions_SubmitDebriefEvent(\"" +
                          std::string(text) + "\")"),
              1u)
        << text;
    EXPECT_EQ(trace.count("Sim_Behavior_SetReactionOccurred(\"" +
                          std::string(text) + "\")"),
              1u)
        << text;
  }
}

TEST(Vantor14EventsInHost,
     GunSitesBlowUpTheirMarkersAndOnlyTheFourthMarkerFiresZsuHit) {
  Scenario scenario;
  scenario.addGlobal().addAll({"S1", "S2", "S3", "S4"});
  for (int k = 1; k <= 4; ++k) {
    // Camp_ZSU_k's loss at k + 0.5 fires event 25 + k, whose reaction explodes marker Sk;
    // destroying Sk at k + 10.5 stands for the host's answer.
    scenario.destroy(k + 0.5, "Camp_ZSU_" + std::to_string(k));
    scenario.destroy(
        k + 10.5,
        "S" + std::to_string(k)); // the host's answer to the explosion
  }
  scenario.destroy(15.5, "S2"); // the count is spent
  const Trace trace = run(scenario, 16);
  std::vector<std::string> expected;
  for (int k = 1; k <= 4; ++k) {
    append(expected, reactionAt(k + 0.5, 25 + k));
    expected.push_back(
        at(k + 0.5, script("Texplode", {arg(idOf("S" + std::to_string(k)))})));
  }
  for (int k = 1; k <= 3; ++k)
    expected.push_back(at(k + 10.5, reaction("Counter2")));
  // Only the fourth marker (14.5) schedules event 18, and that Schedule call comes before the
  // fourth Counter2 reaction.
  expected.push_back(at(14.5, fireCall(18)));
  expected.push_back(at(14.5, reaction("Counter2")));
  append(expected, reactionAt(14.5, 18));
  EXPECT_EQ(reactionTimeline(trace, 1, {"Sim_Script_"}), expected);
  // The fifth marker loss finds event 17's count spent, so its delivery makes no calls.
  EXPECT_TRUE(trace.callsDuring(fireRecord(17), 15.5).empty());
}

TEST(Vantor14EventsInHost, ThreeMarkersLeaveTheCountShortOfFour) {
  Scenario scenario;
  scenario.addGlobal();
  // Markers are lost out of order, and only three of them, so the count reaches 3 and event 18 is
  // never scheduled.
  scenario.destroy(1.5, "S4").destroy(2.5, "S1").destroy(3.5, "S3");
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.count(reaction("Counter2")), 3u);
  EXPECT_EQ(trace.count(fireCall(18)), 0u);
  EXPECT_EQ(trace.count(reaction("ZSU_HIT")), 0u);
}

TEST(Vantor14EventsInHost,
     ShutDown1ReactsOncePerFighterUpToThreeAndOneBoatEventOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // Su35_1 is lost a second time at 4.5, after the three reactions, and that loss adds nothing.
  scenario.destroy(1.5, "Su35_1")
      .destroy(2.5, "XSU_1")
      .destroy(3.5, "Su35_4")
      .destroy(4.5, "Su35_1");
  // Only Boat2's loss at 5.5 reacts; HQ's loss at 6.5 adds nothing to the timeline.
  scenario.destroy(5.5, "Boat2").destroy(6.5, "HQ");
  const Trace trace = run(scenario, 7);
  std::vector<std::string> expected;
  for (double time : {1.5, 2.5, 3.5})
    append(expected, reactionAt(time, 9));
  append(expected, reactionAt(5.5, 14));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(
    Vantor14EventsInHost,
    TheHelicoptersApproachTakesTheFirstPairToComeWithinReachNotOneWithinAtAttach) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Camp_ZSU_1", "Camp_ZSU_2"});
  // Olds_1 is within 8000 of CampTent_1 from the start; CampTree3 comes within
  // reach at 3.5.
  scenario.near("CampTent_1", 8000, "Olds_1", 0)
      .near("CampTree3", 8000, "Olds_1", 3.5);
  // Camp_ZSU_2 coming within reach at 5.5 gives event 13 at tick 6; Camp_ZSU_1's approach at 6.5
  // adds no second reaction.
  scenario.near("Camp_ZSU_2", 2000, "Olds_1", 5.5)
      .near("Camp_ZSU_1", 2000, "Olds_1", 6.5);
  scenario.near("SensorLand", 200, "Olds_1", 7.5);
  const Trace trace = run(scenario, 10);
  std::vector<std::string> expected = reactionAt(4, 1);
  append(expected, reactionAt(6, 13));
  // Both guns launch at Olds_1 at tick 6, in the same delivery as event 13's reaction, with
  // Camp_ZSU_1 first.
  expected.push_back(
      at(6, script("TlaunchAtTarget",
                   {arg(idOf("Camp_ZSU_1")), arg(idOf("Olds_1")), "0"})));
  expected.push_back(
      at(6, script("TlaunchAtTarget",
                   {arg(idOf("Camp_ZSU_2")), arg(idOf("Olds_1")), "0"})));
  append(expected, reactionAt(8, 2));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}), expected);

  // Tick 1, event 1: the set latch waits for the left test, the clear one for
  // the reached test.
  const std::vector<TextPair> &pairs = kTextEvents[0].polled;
  const std::vector<std::string> tick1 = trace.callsDuring(kTickRecord);
  // Only the first two calls of tick 1 are compared, so tick 1 must make at least two polls.
  EXPECT_EQ(std::vector<std::string>(tick1.begin(), tick1.begin() + 2),
            (std::vector<std::string>{test(pairs[1], false, 0),
                                      test(pairs[0], true, 0)}));
}

TEST(Vantor14EventsInHost,
     LeavingSensorLandReactsOnlyAfterTheHelicopterHasBeenWithinIt) {
  const std::vector<TextPair> &pairs = kTextEvents[2].polled;
  Scenario scenario;
  scenario.addGlobal();
  // Beyond 100 of SensorLand at attach, so the left latch starts set; within
  // from 3.5 to 5.5.
  scenario.near("SensorLand", 100, "Olds_1", 3.5, 5.5);
  const Trace trace = run(scenario, 12);
  // The reached test answers 1 at tick 4 and sets the latch; the left test answers 1 at tick 6,
  // and only then does the reaction happen.
  EXPECT_EQ(trace.timesOf(reaction("OldsLeaving_3")), std::vector<double>{6});
  const auto event3 = [&](double time) {
    std::vector<std::string> calls;
    for (const std::string &call : trace.callsDuring(kTickRecord, time)) {
      // Keeps event 3's own polls, picked by their subject and distance arguments, and any action
      // or reaction call; all other events' polls are dropped.
      if (call.find("(" + arg(idOf("Olds_1")) + ", 9000, ") !=
              std::string::npos ||
          call.find("(" + arg(idOf("SensorLand")) + ", 100, ") !=
              std::string::npos ||
          call.starts_with("Sim_Actions_") ||
          call.starts_with("Sim_Behavior_SetReaction")) {
        calls.push_back(call);
      }
    }
    return calls;
  };
  // Reached half first, in condition order; then the left half.
  EXPECT_EQ(event3(1), (std::vector<std::string>{test(pairs[0], false, 0),
                                                 test(pairs[1], false, 0)}));
  EXPECT_EQ(event3(4), (std::vector<std::string>{test(pairs[0], false, 0),
                                                 test(pairs[1], false, 1),
                                                 test(pairs[1], true, 0)}));
  // At tick 6 pairs[1]'s left test answers 1, and event 3's reaction calls follow in the same
  // tick.
  std::vector<std::string> sixth = {test(pairs[0], false, 0),
                                    test(pairs[1], true, 1)};
  append(sixth, reactionCalls(3));
  EXPECT_EQ(event3(6), sixth);
  // Once only.
  EXPECT_EQ(trace.count(sound("Harvo3")), 1u);
}

TEST(
    Vantor14EventsInHost,
    MissionEndOnXsu4sLossStartsTheClosingMessageAndTheLaterApproachDoesNothing) {
  Scenario scenario;
  scenario.addGlobal().add("Sen_MissionSuccess");
  scenario.destroy(2.5, "XSU_4");
  scenario.near("Sen_MissionSuccess", 3000, "Olds_1", 5.5);
  const Trace trace = run(scenario, 30);
  // The mission-success entity hides itself at its first tick, before anything has been lost.
  std::vector<std::string> expected = {
      at(1, script("TvisibleOff", {arg(idOf("Sen_MissionSuccess"))}))};
  append(expected, reactionAt(2.5, 20));
  // The message plays on the tenth 1 s tick after the loss at 2.5 (ticks 3 to 12), and the
  // explosion comes five ticks later, at 17.
  expected.push_back(
      at(12, script("TplayMessage", {arg(soundIdOf("General_60"))})));
  expected.push_back(
      at(17, script("Texplode", {arg(idOf("Sen_MissionSuccess"))})));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}), expected);
}

TEST(
    Vantor14EventsInHost,
    FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Event numbers 0, 30 and -1 match no row of the table, and their delivery makes no calls.
  for (int k : {0, 30, -1})
    scenario.fire(1.5, k);
  // While suspended, the fire at 3.5 and Olds_1's loss make no calls, and the ticks at 3, 4 and 5
  // make no polls, as the check below proves.
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 4).destroy(3.5, "Olds_1");
  scenario.near("Olds_1", 9000, "Sen1", 3.5);
  // The fire at 8.5 adds nothing after event 4 has reacted at 7.5.
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 4).fire(8.5, 4);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 30, -1})
    EXPECT_TRUE(trace.callsDuring(fireRecord(k)).empty()) << k;
  for (const Line &line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5)
        << line.time << " " << line.text;
  }
  // The resume's own tick finds the events still suspended; the next tick's
  // poll finds Olds_1 within Sen1's reach.
  std::vector<std::string> expected = reactionAt(6.5, 3);
  append(expected, reactionAt(7.5, 4));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(Vantor14EventsInHost,
     ExampleScenarioFliesTheRaidSilencesTheGunsAndEndsWithTheClosingMessage) {
  const Trace trace = runFile(vantor14(), VANTOR14_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  const std::string olds = arg(idOf("Olds_1"));
  // The example file runs the raid end to end with the real tables; each script or reaction is
  // checked at the one time it must occur.
  EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + olds + ", \"Olds_Path\""),
            std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(script("Mhover", {olds})), std::vector<double>{361});
  EXPECT_EQ(
      trace.timesOf("Sim_Script_MtrackPath(" + olds + ", \"Olds_PathBack\""),
      std::vector<double>{511});
  std::vector<std::string> reactions;
  for (const Line &line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(at(line.time, line.text));
  }
  std::vector<std::string> expected = {at(301, reaction("Olds1MToLand_1")),
                                       at(341, reaction("OldsINR")),
                                       at(359, reaction("OldsLand_2"))};
  for (int k = 1; k <= 4; ++k)
    expected.push_back(at(399.5 + k, reaction(kTextEvents[24 + k].reaction)));
  for (int k = 1; k <= 3; ++k)
    expected.push_back(at(409.5 + k, reaction("Counter2")));
  // The fourth marker's Counter2 and ZSU_HIT happen at the same time, 413.5, as in the gun sites
  // test.
  expected.push_back(at(413.5, reaction("Counter2")));
  expected.push_back(at(413.5, reaction("ZSU_HIT")));
  expected.push_back(at(561, reaction("OldsLeaving_3")));
  expected.push_back(at(601, reaction("MissionEnd")));
  EXPECT_EQ(reactions, expected);
  for (const char *gun : {"Camp_ZSU_1", "Camp_ZSU_2"}) {
    EXPECT_EQ(
        trace.timesOf(script("TlaunchAtTarget", {arg(idOf(gun)), olds, "0"})),
        std::vector<double>{341})
        << gun;
  }
  // 611 and 616 are MissionEnd at 601 plus the program's 10 s and then 5 s, on 1 s ticks.
  EXPECT_EQ(
      trace.timesOf(script("TplayMessage", {arg(soundIdOf("General_60"))})),
      std::vector<double>{611});
  EXPECT_EQ(
      trace.timesOf(script("Texplode", {arg(idOf("Sen_MissionSuccess"))})),
      std::vector<double>{616});
}

} // namespace
} // namespace vantor14_test
