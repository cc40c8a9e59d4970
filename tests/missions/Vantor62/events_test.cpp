// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the observed losses and the
// programs they steer, the fire indexes and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor62_test {
namespace {

// Expected host call texts. Comparing them whole checks the arguments as well as the function
// name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// A record scheduled for entity with delay 0: the trigger state goes first in the braces and 7
// last, the shape the Vantor60 test uses for resume-time records.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string launch(std::string_view entity, std::string_view target, int mode) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), arg(mode)});
}
// The host's line for a fire record delivered to entity 0, with the event number in the fourth
// place and 4 in the fifth.
std::string fireOp(int event) { return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}"; }
std::string reachedTest(const TextPair& p) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))});
}
std::string leftTest(const TextPair& p) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))});
}

// The calls of event k's reaction in their fixed order.
std::vector<std::string> reactionCalls(std::size_t k) {
  // The order is fixed: sound, debrief, reaction, then each record in its listed order. Entries
  // that are null are skipped, so an event with neither sound nor debrief starts with its
  // reaction.
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r.entity, r.triggerState));
  return calls;
}

// Prefixes each call with the same time, the form in which reactionTimeline reports calls.
std::vector<std::string> atAll(double time, const std::vector<std::string>& calls) {
  std::vector<std::string> timed;
  for (const std::string& call : calls) timed.push_back(at(time, call));
  return timed;
}

// The expected calls of an event fired times times in a row, with its reaction calls back to back.
std::vector<std::string> repeated(const std::vector<std::string>& calls, int times) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), calls.begin(), calls.end());
  return all;
}

// A run of 0.5 s holds only the attach of entity 0. Reset first asks the call interval, then goes
// event by event: sound id, kept entity ids, each observed target's lookup and observation, and
// finally the reached tests, each answered 0, that arm the latches.
TEST(Vantor62EventsInHost, ResetKeepsTheListedIdsThenObservesThenArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.lookups) expected.push_back(entityId(name));
    // Each observed entity is looked up for its observation, not kept; one record serves them all.
    for (const std::string& target : event.destroyed) {
      expected.push_back(entityId(target));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(target)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    for (const TextPair& p : event.reached) expected.push_back(reachedTest(p) + " = 0");
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Four fire records, one second apart, each run the actions once while the limit lasts; calls
// after the limit would make the list longer than the limit repeats.
TEST(Vantor62EventsInHost, EachFiredEventRunsItsActionsInTheFixedOrderUpToItsLimit) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal();
    for (double t : {1.5, 2.5, 3.5, 4.5}) scenario.fire(t, static_cast<int>(k));
    const Trace trace = run(scenario, 5);
    std::vector<std::string> all;
    for (double t : {1.5, 2.5, 3.5, 4.5}) {
      const std::vector<std::string> calls = trace.callsDuring(fireOp(static_cast<int>(k)), t);
      all.insert(all.end(), calls.begin(), calls.end());
    }
    // Events 11 and 12 react three times, the others once; then nothing.
    EXPECT_EQ(all, repeated(reactionCalls(k), kTextEvents[k - 1].limit));
  }
}

// A single reached pair held from 2.5 s runs its event at the next tick, 3 s.
TEST(Vantor62EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair& p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// Destroys one target per second from 1.5 s. Each loss reacts at its own time until the limit is
// reached; three targets under a limit of 1, for example, give one reaction at 1.5 s.
TEST(Vantor62EventsInHost, EveryDestroyedTargetRunsItsEventAndTheCountersStopAtThree) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    const std::vector<std::string>& targets = kTextEvents[k - 1].destroyed;
    if (targets.empty()) continue;
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal();
    double time = 1.5;
    for (const std::string& target : targets) scenario.destroy(time++, target);
    std::vector<std::string> expected;
    const int reactions = std::min<int>(kTextEvents[k - 1].limit, static_cast<int>(targets.size()));
    for (int i = 0; i < reactions; ++i) {
      for (const std::string& call : atAll(1.5 + i, reactionCalls(k))) expected.push_back(call);
    }
    EXPECT_EQ(reactionTimeline(run(scenario, time + 1)), expected);
  }
}

// Event 7's first two pairs both come within distance at 2.5 s, so at the 3 s tick both reached
// tests answer 1 but the event reacts once.
TEST(Vantor62EventsInHost, TwoConditionsOfEvent7InOneTickReactOnceAndLatchBoth) {
  const std::vector<TextPair>& pairs = kTextEvents[6].reached;
  Scenario scenario;
  scenario.addGlobal().near(pairs[0].subject, pairs[0].distance, pairs[0].object, 2.5);
  scenario.near(pairs[1].subject, pairs[1].distance, pairs[1].object, 2.5);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(7)));
  // At 3 s the first latches and reacts, the second latches; from then on
  // only the left test is asked of both, the reached test of the other three.
  std::vector<std::string> asked;
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    if (line.time < 3) continue;
    for (const TextPair& p : pairs) {
      if (line.text.starts_with(reachedTest(p)) || line.text.starts_with(leftTest(p))) {
        asked.push_back(at(line.time, line.text));
      }
    }
  }
  const auto answered = [](const std::string& test, int answer) { return test + " = " + arg(answer); };
  std::vector<std::string> expected = {at(3, answered(reachedTest(pairs[0]), 1)),
                                       at(3, answered(reachedTest(pairs[1]), 1))};
  for (std::size_t i = 2; i < pairs.size(); ++i) expected.push_back(at(3, answered(reachedTest(pairs[i]), 0)));
  // At 3 s the reached tests of the two latched pairs and of the other pairs come before the left
  // tests. At 4 s only the other pairs' reached tests are asked, again ahead of the two left
  // tests.
  for (double t : {3.0, 4.0}) {
    if (t == 4.0) {
      for (std::size_t i = 2; i < pairs.size(); ++i) expected.push_back(at(t, answered(reachedTest(pairs[i]), 0)));
    }
    expected.push_back(at(t, answered(leftTest(pairs[0]), 0)));
    expected.push_back(at(t, answered(leftTest(pairs[1]), 0)));
  }
  EXPECT_EQ(asked, expected);
}

// The pair holds from 0 to 2.2 s, leaves, and holds again from 4.5 s; only the second approach
// reacts, at the 5 s tick.
TEST(Vantor62EventsInHost, AConditionThatHoldsAtResetFiresOnlyAfterItHasBeenLeft) {
  const TextPair p = kTextEvents[14].reached[0];  // Sen1 within 4000 of B52_2
  Scenario scenario;
  scenario.addGlobal().near(p.subject, p.distance, p.object, 0, 2.2).near(p.subject, p.distance, p.object, 4.5);
  EXPECT_EQ(reactionTimeline(run(scenario, 7)), atAll(5, reactionCalls(15)));
}

// With the target destroyed first, the event reacts at 1.5 s and the approach at 2.5 s adds
// nothing. With the approach first, it reacts at the 2 s tick and the later loss adds nothing.
TEST(Vantor62EventsInHost, Event1ReactsToTargetB52_3OnlyIfNoFighterCameFirst) {
  const TextPair p = kTextEvents[0].reached[1];  // MiG21_2 within 3500 of F4_2
  Scenario first;
  first.addGlobal().destroy(1.5, "Target_B52_3").near(p.subject, p.distance, p.object, 2.5);
  EXPECT_EQ(reactionTimeline(run(first, 5)), atAll(1.5, reactionCalls(1)));
  Scenario second;
  second.addGlobal().near(p.subject, p.distance, p.object, 1.5).destroy(3.5, "Target_B52_3");
  EXPECT_EQ(reactionTimeline(run(second, 5)), atAll(2, reactionCalls(1)));
}

// Fire indexes 0, 22 and -1, a set-states record and a command record all arrive at 1.5 s, and
// none may produce a host call then. The fire of event 6 at 2.5 s still reacts with B52_1 present.
TEST(Vantor62EventsInHost, OnlyFireRecordsWithAnIndexOfTheModuleRunAnEvent) {
  Scenario scenario;
  scenario.addGlobal().add("B52_1", 10.0);
  for (int index : {0, 22, -1}) scenario.fire(1.5, index);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  // Event 6 does not ask whether B52_1 is gone.
  scenario.fire(2.5, 6);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace), atAll(2.5, reactionCalls(6)));
  for (const Line& line : trace.lines) {
    if (line.time == 1.5 && !line.text.starts_with("> ")) ADD_FAILURE() << line.text;
  }
}

// Suspended from 1.5 to 5.5 s: the approach at 2.5 s, the loss at 3.5 s and the fire at 4.5 s are
// all dropped. After the resume, the held approach reacts at the 6.5 s tick, a new loss at 7.7 s
// runs event 21, and a fire at 8.5 s runs event 2. The tick chain shows no ticks at 2, 3, 4 or 5
// s.
TEST(Vantor62EventsInHost, SuspendedGlobalCharacterPollsNothingAndDropsItsRecords) {
  const TextPair p = kTextEvents[3].reached[0];  // MiG21_3 within 16000 of F4_1
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(1.5, "GlobalCharacter");
  scenario.near(p.subject, p.distance, p.object, 2.5).destroy(3.5, "B52_3").fire(4.5, 2);
  scenario.resume(5.5, "GlobalCharacter");
  scenario.destroy(7.7, "B52_3").fire(8.5, 2);
  const Trace trace = run(scenario, 9);

  // The resume's immediate tick restarts the chain and polls nothing.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 6.5) << line.time << " " << line.text;
  }
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})),
            (std::vector<double>{0, 1, 5.5, 6.5, 7.5, 8.5}));
  std::vector<std::string> expected = atAll(6.5, reactionCalls(4));
  for (const std::string& call : reactionCalls(21)) expected.push_back(at(7.7, call));
  for (const std::string& call : reactionCalls(2)) expected.push_back(at(8.5, call));
  EXPECT_EQ(reactionTimeline(trace, 1.5), expected);
}

// The events' records reach the programs: event 7 makes the SA-2 sites fire
// at the bombers; event 17 ends that fire and AAA1's.
TEST(Vantor62EventsInHost, SiteEventsStartAndStopTheSitesFire) {
  // Event 7 reacts at 5 s and the sites start firing at the bombers, Target_B52_3_3 turning from
  // B52_1 to B52_2 after two launches. AAA1 fires at F4_1 every 20 s from 1 s. The loss of SA2_R
  // at 50.5 s switches Target_B52_3_3's combat off at once.
  const TextPair p = kTextEvents[6].reached[0];  // B52_1 within 18000 of Target_Buick_B
  Scenario scenario;
  scenario.addGlobal().addAll({"AAA1", "Target_B52_3_2", "Target_B52_3_3"});
  scenario.near(p.subject, p.distance, p.object, 4.5).destroy(50.5, "SA2_R");
  const Trace trace = run(scenario, 120);
  EXPECT_EQ(trace.timesOf(reaction("Rhino1_10MToTar_6")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(reaction("SA2_des")), std::vector<double>{50.5});
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_3", "B52_1", 1)), (std::vector<double>{5, 15}));
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_3", "B52_2", 1)), std::vector<double>{25});
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_2", "B52_2", 1)), (std::vector<double>{5, 35}));
  EXPECT_EQ(trace.timesOf(launch("AAA1", "F4_1", 0)), (std::vector<double>{1, 21, 41}));
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "Target_B52_3_3")), std::vector<double>{50.5});
}

// The example file must run to exit status 0 and produce exactly these three reactions, in this
// order.
TEST(Vantor62EventsInHost, ExampleScenarioRunsTheStrike) {
  const Trace trace = runFile(vantor62(), VANTOR62_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) reactions.push_back(line.text);
  EXPECT_EQ(reactions, (std::vector<std::string>{reaction("Rhino1_10MToTar_6"), reaction("SA2_des"),
                                                 reaction("SA2_BDes")}));
  // Sen1's fourteen messages, from its first tick at 1 s; no other message.
  EXPECT_EQ(trace.timesOf("Sim_Script_TplayMessage("),
            (std::vector<double>{11, 21, 27, 34, 39, 49, 57, 65, 77, 85, 92, 100, 110, 118}));
  // Event 7 at 30 s; event 17 at 100.5 s ends the fire at B52_2 and AAA1's.
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_3", "B52_1", 1)), (std::vector<double>{30, 40}));
  // After event 17 at 100.5 s no more launches at B52_2 appear, and AAA1's last launch at F4_1 is
  // at 85 s.
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_3", "B52_2", 1)), std::vector<double>{50});
  EXPECT_EQ(trace.timesOf(launch("Target_B52_3_2", "B52_2", 1)), (std::vector<double>{30, 60, 90}));
  // AAA8's launch at 105 s comes before event 20 at 110.5 s; none follow it.
  EXPECT_EQ(trace.timesOf(launch("AAA1", "F4_1", 0)), (std::vector<double>{5, 25, 45, 65, 85}));
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "Target_B52_3_3")), std::vector<double>{100.5});
  // Event 20 at 110.5 s: SA27_L1's combat off, AAA8 and AAA9 stop firing.
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "SA27_L1")), std::vector<double>{110.5});
  EXPECT_EQ(trace.timesOf(launch("AAA8", "F4_5", 0)), (std::vector<double>{5, 25, 45, 65, 85, 105}));
  // B52_1 releases at its cycle told 18000.0; B52_2 leads and navigates.
  EXPECT_EQ(trace.timesOf("Sim_BActions_LevelRelease("), std::vector<double>{60});
  // The release is the only LevelRelease call in the run, and it belongs to B52_1.
  EXPECT_EQ(trace.timesOf(callText("Sim_BActions_LevelRelease", {arg(idOf("B52_1"))})), std::vector<double>{60});
  EXPECT_EQ(trace.timesOf(callText("Sim_BActions_Navigate", {arg(idOf("B52_2"))})),
            (std::vector<double>{30, 60, 90, 120}));
}

}  // namespace
}  // namespace vantor62_test
