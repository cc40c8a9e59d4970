// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the latched polls and their limits, and every
// observed loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor38_test {
namespace {

using Calls = std::vector<std::string>;

// Trace label of the GlobalCharacter's tick on id 0; reschedule() passes the same record text to
// Sim_Behavior_Schedule.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name) {
  // The sound is passed by the id the host gives its name, so a table row matches only if
  // soundIdOf agrees with the host.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// Renders a poll together with the host's answer, so the same pair can be matched as polled false
// (0) or polled true (1).
std::string test(const char* function, const TextCondition& c, int answer) {
  return callText(function, {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) + " = " + arg(answer);
}
std::string reachedTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityReached", c, answer); }
std::string leftTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityLeft", c, answer); }
std::string reschedule() { return callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}); }
// A reaction's expected calls: sound first, then the debrief only for rows that have one (events
// 1, 2, 14 and 15), then the reaction name.
Calls reactionOf(const TextEvent& event) {
  Calls calls = {sound(event.sound)};
  if (event.debrief != nullptr) calls.push_back(callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(reaction(event.reaction));
  return calls;
}
// Stamps every call with one time, since a reaction's calls all land in the same tick.
Calls timed(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
// The event number is 1-based like the tables, but the condition index is 0-based; conditionOf(4,
// 4) is event 4's fifth row.
const TextCondition& conditionOf(int event, std::size_t condition) {
  return kTextEvents[static_cast<std::size_t>(event - 1)].conditions[condition];
}

TEST(Vantor38EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  // Reset first asks the call interval, and the host answers 1.
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Event k's observe calls carry this record with k in its fourth field; event 3 gives
    // "{-2,-2,0,3,4}".
    const std::string record = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    std::vector<std::string> held;
    // held is rebuilt for each event, so a name is looked up at most once per event but again in
    // every other event that uses it.
    auto lookUp = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    // Reached pairs come first, subject before object; event 4 looks up Red_1, Sensor2, Red_1_2,
    // Sensor, Red_1_3 and Red_1_4, and its last two rows add nothing.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      lookUp(c.subject);
      lookUp(c.object);
    }
    // Destroyed then hit, one record for all; event 1 looks "Sensor" up once.
    for (char kind : {'D', 'H'}) {
      for (const TextCondition& c : event.conditions) {
        if (c.kind != kind) continue;
        lookUp(c.subject);
        expected.push_back(kind == 'D'
                               ? callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(c.subject)), record})
                               : callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(c.subject)), "1", record}));
      }
    }
    // After observing, each reached pair is polled once at attach, answered 0 here.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c, 0));
    }
  }
  // The whole attach sequence is compared in order, so any reordering of lookups, observes or
  // polls fails.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor38EventsInHost, EachReactionRunsItsActionsInOrderOnceAndIndexesOutsideDoNothing) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Each event is fired twice; with a limit of 1, only the firing at 1.5 may react.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(reactionTimeline(trace), timed(1.5, reactionOf(kTextEvents[i])));
  }
  Scenario scenario;
  // 0, -1 and 16 all lie outside the events 1 to 15.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 16);
  EXPECT_TRUE(reactionTimeline(run(scenario, 2)).empty());
}

TEST(Vantor38EventsInHost, EveryObservedLossReactsAndTheRunwayMarkerOnceForAHitAndADestruction) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    for (const TextCondition& c : kTextEvents[i].conditions) {
      if (c.kind == 'R') continue;
      SCOPED_TRACE(c.subject + (c.kind == 'H' ? " hit" : " destroyed"));
      Scenario scenario;
      scenario.addGlobal();
      // A hit condition is followed by a destruction, and a destroyed one by a hit and a second
      // destruction; each case expects the one reaction at 2.5 and nothing later.
      if (c.kind == 'H') {
        scenario.hit(2.5, c.subject).destroy(4.5, c.subject);
      } else {
        scenario.destroy(2.5, c.subject).hit(4.5, c.subject).destroy(5.5, c.subject);
      }
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), timed(2.5, reactionOf(kTextEvents[i])));
    }
  }
  Scenario scenario;
  scenario.addGlobal();
  // None of these entities is the subject of a 'D' or 'H' condition in any row, so destroying them
  // must not react.
  for (const char* entity : {"Austin_1", "Buick_2", "Red_1_2", "Red_2_1", "Red_3_4", "Helicopter_2", "Sensor2"}) {
    scenario.destroy(2.5, entity);
  }
  EXPECT_TRUE(reactionTimeline(run(scenario, 3)).empty());
}

TEST(Vantor38EventsInHost, OneTickAsksEveryClearPairTheReachedTestInOrder) {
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
  // 18 reached pairs (3 + 6 + 2 + 4 + 1 + 1 + 1 in events 3 to 9) plus the reschedule.
  EXPECT_EQ(expected.size(), 19u);
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 1), expected);
}

TEST(Vantor38EventsInHost, EventFoursReversedPairsReachingInOneTickReactOnceAndBothLatch) {
  const TextCondition& sensorRed1 = conditionOf(4, 4);    // "Sensor"-"Red_1" within 45000.0
  const TextCondition& sensor2Red12 = conditionOf(4, 5);  // "Sensor2"-"Red_1_2" within 30000.0
  ASSERT_EQ(sensorRed1.subject, "Sensor");
  ASSERT_EQ(sensor2Red12.object, "Red_1_2");
  Scenario scenario;
  scenario.addGlobal()
      .near("Sensor", 45000.0, "Red_1", 2.5, 5.5)
      .near("Sensor2", 30000.0, "Red_1_2", 2.5)
      .near("Sensor", 45000.0, "Red_1", 7.5);
  const Trace trace = run(scenario, 9);
  // kTextEvents[3] is event 4; it reacts once at 3, and not again when the first pair holds once
  // more at 8.
  EXPECT_EQ(reactionTimeline(trace), timed(3, reactionOf(kTextEvents[3])));
  // At 3 the event's six pairs are asked in row order; the reaction comes with the first that holds.
  Calls tick3;
  // Keeps only polls whose first argument is Sensor or Sensor2 and the action calls, which drops
  // the four Red_* rows of the event.
  for (const std::string& call : trace.callsDuring(kGlobalTick, 3)) {
    if (call.find("(" + arg(idOf("Sensor")) + ", ") != std::string::npos ||
        call.find("(" + arg(idOf("Sensor2")) + ", ") != std::string::npos || call.starts_with("Sim_Actions") ||
        call.starts_with("Sim_Behavior_SetReaction")) {
      tick3.push_back(call);
    }
  }
  // The fifth row is the first kept poll, and it holds, so the reaction's calls follow it at once.
  Calls expected = {reachedTest(sensorRed1, 1)};
  for (const std::string& call : reactionOf(kTextEvents[3])) expected.push_back(call);
  // The sixth row is still asked after the reaction and answers 1, which latches it without a
  // second reaction.
  expected.push_back(reachedTest(sensor2Red12, 1));
  // The left half of the same tick already asks the two latched pairs.
  expected.push_back(leftTest(sensorRed1, 0));
  expected.push_back(leftTest(sensor2Red12, 0));
  EXPECT_EQ(tick3, expected);
  // Latched, both are asked only the left test; the first re-arms at 6 and is asked the reached test again.
  const Calls tick4 = trace.callsDuring(kGlobalTick, 4);
  EXPECT_NE(std::find(tick4.begin(), tick4.end(), leftTest(sensorRed1, 0)), tick4.end());
  EXPECT_NE(std::find(tick4.begin(), tick4.end(), leftTest(sensor2Red12, 0)), tick4.end());
  EXPECT_EQ(std::find(tick4.begin(), tick4.end(), reachedTest(sensorRed1, 1)), tick4.end());
  // The first pair is seen to leave only once, at 6, when its nearness ends at 5.5.
  EXPECT_EQ(trace.count(leftTest(sensorRed1, 1)), 1u);
  EXPECT_EQ(trace.timesOf(reachedTest(sensorRed1, 1)), (std::vector<double>{3, 8}));
}

TEST(Vantor38EventsInHost, ALaterPairStillLatchesAfterTheLimitAndAPairWithinAtAttachWaitsToComeBack) {
  // Event 3: the second helicopter comes within 25000.0 after the first: no second warning.
  // Event 7: the first transport stands within 200.0 at attach, leaves at 4 and lands at 8.
  Scenario scenario;
  scenario.addGlobal()
      .near("Helicopter_1", 25000.0, "Sensor", 2.5)
      .near("Helicopter_2", 25000.0, "Sensor", 4.5)
      .near("Transport_1", 200.0, "Sensor2", 0, 3.5)
      .near("Transport_1", 200.0, "Sensor2", 7.5);
  const Trace trace = run(scenario, 10);
  // Only event 3 at 3 and event 7 at 8 react; Transport_1 being within at attach gives no
  // reaction.
  Calls expected = timed(3, reactionOf(kTextEvents[2]));
  for (const std::string& call : timed(8, reactionOf(kTextEvents[6]))) expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
  const TextCondition& helicopter2 = conditionOf(3, 1);
  EXPECT_EQ(trace.timesOf(reachedTest(helicopter2, 1)), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(leftTest(helicopter2, 0)), (std::vector<double>{5, 6, 7, 8, 9, 10}));
  const TextCondition& transport1 = conditionOf(7, 0);
  // Reset's arming poll answers 1 at attach, which latches the pair until it leaves.
  EXPECT_EQ(
      trace.count(callText("Sim_Behavior_IsEntityReached", {arg(idOf("Transport_1")), "200", arg(idOf("Sensor2"))}) +
                  " = 1"),
      2u);  // at attach and at 8
  // The pair is seen to leave once, at 4, which re-arms it for the landing at 8.
  EXPECT_EQ(trace.timesOf(leftTest(transport1, 1)), std::vector<double>{4});
}

}  // namespace
}  // namespace vantor38_test
