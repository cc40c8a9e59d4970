// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the once-only approach calls, the trainer's and
// the tanker's losses, and the red fighters' losses up to their limits.
#include <gtest/gtest.h>

#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor32_test {
namespace {

// Prefixes a call with its time, e.g. "5 " followed by the call text.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // Expected PlaySound on entity 0 with zero delay, using the sound id looked up by name.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
std::string trigger(std::string_view entity, int state) {
  // Expected Schedule that sets an entity's state, with the state in the record's first field.
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string record(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Expected text of a distance test together with its answer. The arguments are subject id,
// distance and object id, then " = " and 0 or 1.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// Derives a reaction's expected calls from its table row: the sound if any, the debrief if any,
// the reaction always, and then state 2 set on the warned entity if one is named.
std::vector<std::string> reactionOf(const TextEvent& event) {
  std::vector<std::string> calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  if (event.warned != nullptr) calls.push_back(trigger(event.warned, 2));
  return calls;
}

// The expected attach sequence opens with the call interval query answered 1. For each event in
// table order it then gives the sound lookup, the entity lookups, the loss observers, the hit
// observers and finally one reached test per 'R' condition.
TEST(Vantor32EventsInHost, ResetLooksUpEachLiteralOnceThenObservesLossesThenHitsThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Cleared for each event, so a name is looked up only once within an event but again in any
    // later event that uses it.
    std::vector<std::string> held;
    auto hold = [&](const std::string& name) {
      for (const std::string& h : held) {
        if (h == name) return;
      }
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    if (event.warned != nullptr) hold(event.warned);
    // The subject and object of reach conditions are looked up before any loss or hit subject of
    // the same event.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      hold(c.subject);
      hold(c.object);
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      hold(c.subject);
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(c.subject)), record(number)}));
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'H') continue;
      hold(c.subject);
      expected.push_back(callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(c.subject)), "1", record(number)}));
    }
    for (const TextCondition& c : event.conditions) {
      // Every reached test at attach is expected to answer 0, since this scenario places nothing
      // within reach.
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor32EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + record(number)), reactionOf(kTextEvents[i]));
  }
}

// The closer approach's reaction sets Buckeye's state at 8. The warning message then follows at
// 16, eight seconds later.
TEST(Vantor32EventsInHost, EachApproachIsCalledOnceAndTheClosestStartsTheTrainersWarning) {
  Scenario scenario;
  scenario.addGlobal().add("Buckeye");
  // The MiG comes within 4000.0 at 5 and within 1800.0 at 8, goes away, and comes back.
  scenario.near("Buckeye", 4000.0, "Mig23Guns_1", 4.5, 12.5).near("Buckeye", 4000.0, "Mig23Guns_1", 20.5, 30.0);
  scenario.near("Mig23Guns_1", 1800.0, "Buckeye", 7.5, 10.5).near("Mig23Guns_1", 1800.0, "Buckeye", 22.5, 30.0);
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(
      reactionTimeline(trace, 0.0, {"Sim_Script_TplayMessage"}),
      (std::vector<std::string>{at(5, sound("Grevik3")), at(5, reaction("ReachMigGuns_3")), at(8, sound("Grevik4")),
                                at(8, reaction("ReachMigGuns_4_5")), at(8, trigger("Buckeye", 2)),
                                at(16, callText("Sim_Script_TplayMessage", {arg(soundIdOf("Grevik5"))}))}));
  // Both latches go on following their pairs, each at its own distance.
  EXPECT_EQ(trace.count(reachedTest("Buckeye", 4000.0, "Mig23Guns_1", 1)), 2u);
  EXPECT_EQ(trace.count(reachedTest("Mig23Guns_1", 1800.0, "Buckeye", 1)), 2u);
}

TEST(Vantor32EventsInHost, TheFirstOfAHitAndALossReportsTheAircraftAndNothingLaterDoes) {
  struct Case {
    const char* aircraft;
    int event;
  };
  // Tanker reports through event 9 and Buckeye through event 10.
  for (const Case& c : {Case{"Tanker", 9}, Case{"Buckeye", 10}}) {
    SCOPED_TRACE(c.aircraft);
    Scenario scenario;
    scenario.addGlobal().hit(2.5, c.aircraft).hit(4.5, c.aircraft).destroy(6.5, c.aircraft);
    const Trace trace = run(scenario, 8);
    std::vector<std::string> expected;
    // Every reaction call is expected at 2.5, the first hit. Nothing is expected from the second
    // hit or from the loss.
    for (const std::string& call : reactionOf(kTextEvents[static_cast<std::size_t>(c.event - 1)])) {
      expected.push_back(at(2.5, call));
    }
    EXPECT_EQ(reactionTimeline(trace), expected);
    // The record is still handled at all three times; only the first handling produces any calls.
    EXPECT_EQ(trace.timesOf("> handleEvent 0 " + record(c.event)), (std::vector<double>{2.5, 4.5, 6.5}));
  }
}

TEST(Vantor32EventsInHost, EveryRedLossNamesItsReactionUpToTheLimit) {
  struct Case {
    int event;
    std::vector<const char*> losses;  // in order, one every 2 s from 2.5
    std::size_t reactions;
  };
  const Case cases[] = {
      {11, {"Mig23West_1", "Mig23east_2"}, 2},
      // A third and a fourth report of the same two: the limit of 3 holds.
      {14, {"Mig23Guns_1", "Mig29East_5", "Mig23Guns_1", "Mig29East_5"}, 3},
      {15, {"Mig23Guns_2", "Mig29East_6", "Mig23Guns_2"}, 2},
  };
  for (const Case& c : cases) {
    const TextEvent& event = kTextEvents[static_cast<std::size_t>(c.event - 1)];
    SCOPED_TRACE(event.reaction);
    Scenario scenario;
    scenario.addGlobal();
    // Loss k comes at 2.5 + 2k; four losses end at 8.5, inside the 12 s run.
    for (std::size_t k = 0; k < c.losses.size(); ++k) scenario.destroy(2.5 + 2.0 * static_cast<double>(k), c.losses[k]);
    const Trace trace = run(scenario, 12);
    EXPECT_EQ(trace.count(reaction(event.reaction)), c.reactions);
    // The timeline holds as many entries as there are reactions, so each counted loss adds just
    // one line to it.
    EXPECT_EQ(reactionTimeline(trace).size(), c.reactions);
  }
}

TEST(Vantor32EventsInHost, APollAsksTheReachedTestWhileClearAndTheLeftTestWhileLatched) {
  Scenario scenario;
  // Event 8's pair within reach from the start; the others apart.
  scenario.addGlobal().near("Mig29East_5", 28000.0, "Tanker", 0.0, 2.5);
  const Trace trace = run(scenario, 3);
  std::vector<std::string> expected;
  // Events 1 to 8 are each polled through their first condition, in table order.
  for (std::size_t i = 0; i < 8; ++i) {
    const TextCondition& c = kTextEvents[i].conditions.front();
    expected.push_back(i == 7 ? leftTest(c.subject, c.distance, c.object, 0)
                              : reachedTest(c.subject, c.distance, c.object, 0));
  }
  // The tick ends by scheduling its own record again on entity 0 after 1 s.
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 1), expected);
  // Beyond it at 3: the latch clears without a reaction, and the next tick asks the reached test.
  EXPECT_EQ(trace.count(leftTest("Mig29East_5", 28000.0, "Tanker", 1)), 1u);
  // Leaving reach clears the latch without reporting, so this reaction never occurs.
  EXPECT_EQ(trace.count(reaction("ReachMigNorth_11")), 0u);
}

TEST(Vantor32EventsInHost, FireRecordsOutsideTheEventsChangeNothing) {
  Scenario scenario;
  // Events are numbered from 1. Here 0, -1 and 16 all lie outside the table.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 16);
  const Trace trace = run(scenario, 2);
  for (int index : {0, -1, 16}) EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + record(index)).empty()) << index;
}

}  // namespace
}  // namespace vantor32_test
