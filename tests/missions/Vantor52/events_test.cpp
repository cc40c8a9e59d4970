// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the helicopters' records, the latched polls of
// events 1 and 2, and the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor52_test {
namespace {

// Prefixes a call with its time, in the form the reaction timeline lists.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The record that an event schedules for a helicopter's id; the helicopter later handles the same
// {2,1,0,-1,7} record.
std::string chopRecord(std::string_view chop) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(chop)), "0", "{2,1,0,-1,7}"});
}
// A distance test's text with its answer after " = ", as the trace writes it.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// Entity 0's tick record, under which each tick's polls appear.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";

// Only the GlobalCharacter is added and no pair is near, so every reached test at attach answers
// 0.
TEST(Vantor52EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  // The call interval lookup comes first and answers 1 s. After it, each event contributes, in
  // turn, its sound lookup, its helicopters' ids, the ids of its reached conditions, then each
  // destroyed subject's id followed by its observation tagged with the event number, and last its
  // reached tests.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Events 7 and 8, fired only, look up their sounds all the same.
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& chop : event.records) expected.push_back(entityId(chop));
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(entityId(c.object));
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
  }
  // The attach must make exactly these calls in exactly this order; an extra call or a changed
  // order fails the test.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor52EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnce) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Each event is fired twice, at 1.5 and at 2.5, so the second record tests the limit.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    std::vector<std::string> expected;
    // The expected order of a reaction's calls is sound, debrief, reaction, then one record for
    // each helicopter; any of the first two are left out when the event has none.
    if (event.sound != nullptr) expected.push_back(sound(event.sound));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const std::string& chop : event.records) expected.push_back(chopRecord(chop));
    // A fired record carries the event number in its fourth field and 4 in its fifth.
    const std::string fired = "handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}";
    EXPECT_EQ(trace.callsDuring(fired), expected);
    // Limit 1: the second record does nothing.
    EXPECT_EQ(trace.callsDuring(fired, 2.5), std::vector<std::string>{});
  }
}

TEST(Vantor52EventsInHost, TheSecondLaunchersLossShowsBothHelicoptersOnceAndChop1CallsFiveTicksLater) {
  Scenario scenario;
  // ScudEast_2 is destroyed twice, but only the destruction at 40.5 reacts.
  scenario.addGlobal().add("Chop1").add("Chop2").destroy(40.5, "ScudEast_2").destroy(60.5, "ScudEast_2");
  const Trace trace = run(scenario, 100);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(40.5, sound("Pomerak15")), at(40.5, reaction("ScudEast2Destroyed")),
                                      at(40.5, chopRecord("Chop1")), at(40.5, chopRecord("Chop2"))}));
  for (const char* chop : {"Chop1", "Chop2"}) {
    SCOPED_TRACE(chop);
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(chop)) + " {2,1,0,-1,7}", 40.5),
              (std::vector<std::string>{callText("Sim_Script_TvisibleOn", {arg(idOf(chop))}),
                                        callText("Sim_Script_Mhover", {arg(idOf(chop))})}));
    // Each helicopter gets its record once, and that record shows it (TvisibleOn) and makes it
    // hover.
    EXPECT_EQ(trace.count("> handleEvent " + arg(idOf(chop)) + " {2,1,0,-1,7}"), 1u);
  }
  // At 1 s ticks after 40.5 the fifth tick is 45, the only time Chop1 plays Pomerak8.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Pomerak8"))})), std::vector<double>{45});
}

TEST(Vantor52EventsInHost, ALauncherWithinReachAtAttachFiresOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  // The pair is within 100 from 0 to 2.5, from 4.5 to 5.5, and from 7.5 on.
  scenario.addGlobal()
      .near("SensDesigEast2", 100.0, "ScudEast_2", 0.0, 2.5)
      .near("SensDesigEast2", 100.0, "ScudEast_2", 4.5, 5.5)
      .near("SensDesigEast2", 100.0, "ScudEast_2", 7.5);
  const Trace trace = run(scenario, 9);
  // Latched at attach: only the left test is asked until the pair has left.
  const auto pollOf = [&](double time) {
    std::vector<std::string> calls = trace.callsDuring(kGlobalTick, time);
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& c) { return !c.starts_with("Sim_Behavior_IsEntity"); }),
                calls.end());
    // Event 2's reached test is taken to be the tick's last test; on a tick with no tests nothing
    // is dropped.
    if (!calls.empty()) calls.pop_back();  // event 2's reached test
    return calls;
  };
  // At 1 the pair is still near, so the left test answers 0; at 3 it has left (1); at 4 only the
  // reached test is asked (0); at 5 it answers 1, the event fires, and the left test is asked
  // again.
  EXPECT_EQ(pollOf(1), std::vector<std::string>{leftTest("SensDesigEast2", 100.0, "ScudEast_2", 0)});
  EXPECT_EQ(pollOf(3), std::vector<std::string>{leftTest("SensDesigEast2", 100.0, "ScudEast_2", 1)});
  EXPECT_EQ(pollOf(4), std::vector<std::string>{reachedTest("SensDesigEast2", 100.0, "ScudEast_2", 0)});
  EXPECT_EQ(pollOf(5), (std::vector<std::string>{reachedTest("SensDesigEast2", 100.0, "ScudEast_2", 1),
                                                 leftTest("SensDesigEast2", 100.0, "ScudEast_2", 0)}));
  // After the reaction the latch goes on following the pair; limit 1 keeps it silent.
  EXPECT_EQ(pollOf(8), (std::vector<std::string>{reachedTest("SensDesigEast2", 100.0, "ScudEast_2", 1),
                                                 leftTest("SensDesigEast2", 100.0, "ScudEast_2", 0)}));
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(5, sound("Pomerak4")), at(5, reaction("DesigEast2_4"))}));
  // The reached test answers 1 three times: at attach, since the pair starts near, and at 5 and at
  // 8.
  EXPECT_EQ(trace.count(reachedTest("SensDesigEast2", 100.0, "ScudEast_2", 1)), 3u);  // attach, 5 and 8
}

TEST(Vantor52EventsInHost, TheRefuellingApproachReactsOnTheTickTheLauncherComesWithin300) {
  Scenario scenario;
  // The truck is within 300 from 3.5 to 6.5; the entry for 299 from 1 on brings no earlier
  // reaction.
  scenario.addGlobal().near("RefuelTruck", 300.0, "ScudEast_1", 3.5, 6.5).near("RefuelTruck", 299.0, "ScudEast_1", 1);
  const Trace trace = run(scenario, 8);
  // The only reaction comes at 4, the first tick inside the 300 window.
  EXPECT_EQ(reactionTimeline(trace), std::vector<std::string>{at(4, reaction("EastScudRefuling"))});
}

TEST(Vantor52EventsInHost, OnlyTheObservedDestructionsReactAndOnlyTheSecondTargetIsDebriefed) {
  Scenario scenario;
  // Records for event numbers 0, -1 and 14 must make no calls at all.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 14);
  for (const char* entity : {"SensFirstLaunch", "SensSecLaunch", "ScudEast_1", "Chop1", "Chop2", "East_1_Gandish",
                             "East_1_Truck", "MiG29_2North", "Buckeye", "SensDesigEast2", "RefuelTruck"}) {
    scenario.destroy(2.5, entity);
  }
  const Trace trace = run(scenario, 3);
  // Eleven entities are destroyed at 2.5, yet only five reactions follow, and only SensSecLaunch's
  // has a debrief.
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{
                at(2.5, sound("Pomerak2")), at(2.5, reaction("SensFirstDestroyed")), at(2.5, sound("Pomerak20")),
                at(2.5, debrief("East scud launch")), at(2.5, reaction("SensSecLaunchDest")),
                at(2.5, sound("Pomerak6")), at(2.5, reaction("ScudEastDestroyed")), at(2.5, sound("Pomerak9")),
                at(2.5, reaction("ChopDestroyed")), at(2.5, sound("Yeeha")), at(2.5, reaction("Chop2Destroyed"))}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,14,4}"), std::vector<std::string>{});
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,0,4}"), std::vector<std::string>{});
}

}  // namespace
}  // namespace vantor52_test
