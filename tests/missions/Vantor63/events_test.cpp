// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the latched polls, and the loss groups at and
// beyond their limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor63_test {
namespace {

using Calls = std::vector<std::string>;

// The tick line of entity 0 with the same record reschedule() queues. callsDuring uses it to pick
// out the calls made inside one given tick.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";

// Each helper below returns the exact text a host call is traced as, so expectations are compared
// as strings.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name) {
  // The sound is named by its numbered id from soundIdOf, between fixed arguments 0 before it and
  // 0, 1 after it.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// Arguments go in subject, distance, object order, and the host's answer is appended after " = ".
// A poll answered 0 and the same poll answered 1 are therefore different strings.
std::string test(const char* function, const TextCondition& c, int answer) {
  return callText(function, {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) + " = " + arg(answer);
}
std::string reachedTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityReached", c, answer); }
std::string leftTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityLeft", c, answer); }
// This is the last call of every global tick. It queues entity 0 again with the record kGlobalTick
// matches, so each tick leads to the next.
std::string reschedule() { return callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}); }
// The expected order is the sound (when there is one), then the reaction, then the Korve_Target1
// schedule when startsTarget is set. For example, event 1 yields three calls, while ShutDown1 has
// no sound and yields only its reaction.
Calls reactionOf(const TextEvent& event) {
  Calls calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  calls.push_back(reaction(event.reaction));
  if (event.startsTarget) {
    calls.push_back(callText("Sim_Behavior_Schedule", {arg(idOf("Korve_Target1")), "0", "{2,-2,0,-1,7}"}));
  }
  return calls;
}
// Stamps every call with the same time, because a reaction's calls all happen within one tick.
Calls timed(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}

// Expected attach order is the call interval query answered 1, then each event in table order.
// Each event does its sound lookup, then deduplicated entity lookups, then destroyed observations,
// then the reached polls answered 0 that arm the latches.
TEST(Vantor63EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // The receiver first; event 1's subject is that same entity and is not looked up again.
    std::vector<std::string> held;
    // held is recreated for each event, so deduplication applies only within one event. For
    // example, event 4's three pairs look up F15_1, Korve_Target2, F15_3 and F15_4: four lookups,
    // not six.
    auto lookUp = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    if (event.startsTarget) lookUp("Korve_Target1");
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      lookUp(c.subject);
      lookUp(c.object);
    }
    // Destroyed subjects are not deduplicated, and each lookup is directly followed by its observe
    // call. The fourth record field is the event number, so ShutDown1 at i = 5 observes with
    // {-2,-2,0,6,4}.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // Reached polls come after all of the event's lookups and observations, and are answered 0
    // here because no scenario places entities near each other.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired alone at 1.5 in a fresh scenario. Its reaction timeline must equal that
// event's reactionOf calls stamped 1.5.
TEST(Vantor63EventsInHost, EachReactionRunsItsActionsInOrderAndIndexesOutsideDoNothing) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    EXPECT_EQ(reactionTimeline(run(scenario, 2)), timed(1.5, reactionOf(kTextEvents[i])));
  }
  Scenario scenario;
  // The table has 10 events, so 0, -1 and 11 lie outside 1..10. Firing all three in one tick must
  // produce no reaction calls.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 11);
  EXPECT_TRUE(reactionTimeline(run(scenario, 2)).empty());
}

TEST(Vantor63EventsInHost, EachLossGroupReactsUpToItsLimitAndNoFurther) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Only loss groups take part. Their conditions are all 'D', so the first one tells them apart
    // from the reached events.
    if (event.conditions.front().kind != 'D') continue;
    SCOPED_TRACE(event.reaction);
    // Every observed entity once, one second apart, then the first again.
    Scenario scenario;
    scenario.addGlobal();
    double time = 1.5;
    // For example, ShutDown4 (limit 2, three subjects) destroys its subjects at 1.5, 2.5 and 3.5,
    // then Mig29_Sec2 again at 4.5. Reactions are expected only at 1.5 and 2.5.
    for (const TextCondition& c : event.conditions) scenario.destroy(time++, c.subject);
    scenario.destroy(time, event.conditions.front().subject);
    Calls expected;
    for (int k = 0; k < event.limit; ++k) {
      for (const std::string& call : timed(1.5 + k, reactionOf(event))) expected.push_back(call);
    }
    // The run ends one second after the last destruction, so a reaction beyond the limit would
    // still appear in the timeline.
    EXPECT_EQ(reactionTimeline(run(scenario, time + 1)), expected);
  }
  // Fighters of no group, the F-15s, the F-22s and the passive entities.
  Scenario scenario;
  scenario.addGlobal();
  // None of these entities is a 'D' subject of any event. Korve_Target2 appears only in reached
  // pairs, so destroying it must not react either.
  for (const char* entity : {"F15_1", "F15_2", "F22_1", "F22_4", "Korve_Target2", "Korve_Anttena1", "Korve_City4",
                             "Korve_Dip_Target2", "Korve_Gundish1"}) {
    scenario.destroy(2.5, entity);
  }
  EXPECT_TRUE(reactionTimeline(run(scenario, 3)).empty());
}

// The table holds six reached pairs (1 in event 1, 1 in event 3, 3 in event 4, 1 in event 5). Six
// polls plus the reschedule give the seven calls asserted below.
TEST(Vantor63EventsInHost, OneTickAsksEveryClearPairTheReachedTestInOrder) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 1);
  Calls expected;
  for (const TextEvent& event : kTextEvents) {
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c, 0));
    }
  }
  expected.push_back(reschedule());
  EXPECT_EQ(expected.size(), 7u);
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 1), expected);
}

TEST(Vantor63EventsInHost, TwoFightersReachingTheSecondTargetInOneTickReactOnceAndBothLatch) {
  const TextEvent& event4 = kTextEvents[3];
  // The references index event 4's conditions in table order: F15_1, F15_3, F15_4, each paired
  // with Korve_Target2 at 5000.
  const TextCondition &f15_1 = event4.conditions[0], &f15_3 = event4.conditions[1], &f15_4 = event4.conditions[2];
  Scenario scenario;
  scenario.addGlobal().near("F15_3", 5000.0, "Korve_Target2", 2.5).near("F15_4", 5000.0, "Korve_Target2", 2.5);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace), timed(3, reactionOf(event4)));
  Calls tick3;
  // The filter keeps this event's polls, since their text ends with 5000 and Korve_Target2's id.
  // It also keeps every action and the reaction. The F15_2 to Su35_1 pair is also at 5000 but
  // names another object, so it is left out.
  for (const std::string& call : trace.callsDuring(kGlobalTick, 3)) {
    if (call.find(", 5000, " + arg(idOf("Korve_Target2")) + ")") != std::string::npos ||
        call.starts_with("Sim_Actions") || call.starts_with("Sim_Behavior_SetReaction")) {
      tick3.push_back(call);
    }
  }
  // The reaction follows straight after F15_3's poll answers 1, yet F15_4 is still polled and
  // answered 1. Both pairs are then polled with the left test, so both latched in the same tick
  // while the event reacted once.
  Calls expected = {reachedTest(f15_1, 0), reachedTest(f15_3, 1)};
  for (const std::string& call : reactionOf(event4)) expected.push_back(call);
  expected.push_back(reachedTest(f15_4, 1));
  expected.push_back(leftTest(f15_3, 0));
  expected.push_back(leftTest(f15_4, 0));
  EXPECT_EQ(tick3, expected);
}

// At attach the pair is within reach, so it starts latched. The expected polls trace that latch.
TEST(Vantor63EventsInHost, TheLeadWithinReachAtAttachStartsTheTargetOnlyAfterLeavingAndComingBack) {
  const TextCondition& begin = kTextEvents[0].conditions[0];
  Scenario scenario;
  scenario.addGlobal().near("Korve_Target1", 30000.0, "F15_1", 0, 3.5).near("Korve_Target1", 30000.0, "F15_1", 6.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), timed(7, reactionOf(kTextEvents[0])));
  // While latched, the left test answers 0 at ticks 1–3 and 1 at tick 4. The reached test answers
  // 0 at 5 and 6, and the reaction comes at 7. From 7 on the pair is polled with the left test
  // again.
  EXPECT_EQ(trace.timesOf(leftTest(begin, 0)), (std::vector<double>{1, 2, 3, 7, 8}));
  EXPECT_EQ(trace.timesOf(leftTest(begin, 1)), std::vector<double>{4});
  EXPECT_EQ(trace.timesOf(reachedTest(begin, 0)), (std::vector<double>{5, 6}));
}

}  // namespace
}  // namespace vantor63_test
