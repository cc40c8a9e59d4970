// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the two polled calls and their limits, and
// every observed loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor26_test {
namespace {

// Stamps a call with its time in the same form as reactionTimeline's entries.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// Builds the text of the schedule call that sends a launcher a record carrying the given state in
// its first field. The events use it with state 3.
std::string trigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
// Polled tests record their answer after " = ". The same call with answer 0 or 1 therefore counts
// separately.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// The expected calls of event's reaction, in order: the sound, the reaction name, then trigger 3
// to the launcher. Only the SA2 and SA3 events name a launcher.
std::vector<std::string> reactionOf(const TextEvent& event) {
  std::vector<std::string> calls = {sound(event.sound, event.soundDelay), reaction(event.reaction)};
  if (event.launcher != nullptr) calls.push_back(trigger(event.launcher, 3));
  return calls;
}

// The comparison is exact, so the reset makes these calls and no others. First comes the
// call-interval query, answered 1. Then, for each event in table order: its sound id, its
// launcher's id, both ids of each reached pair, a lookup and observation for each destroyed
// target, and finally a first reached test answered 0.
TEST(Vantor26EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    if (event.launcher != nullptr) expected.push_back(entityId(event.launcher));
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(entityId(c.object));
    }
    // One record, with the event's own index, for all of its observations.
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
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Event numbers start at 1. Each event is fired alone at 1.5, and the calls made while its fire
// record is handled must be exactly reactionOf for that event.
TEST(Vantor26EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"),
              reactionOf(kTextEvents[i]));
  }
}

// Each destroyed target is checked in its own scenario. Destroyed at 2.5, it must produce exactly
// one copy of its event's reaction, all stamped 2.5.
TEST(Vantor26EventsInHost, EveryObservedLossReactsOnceAndAnUnobservedOneNotAtAll) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      SCOPED_TRACE(c.subject);
      Scenario scenario;
      scenario.addGlobal().destroy(2.5, c.subject);
      const Trace trace = run(scenario, 3);
      std::vector<std::string> expected;
      for (const std::string& call : reactionOf(event)) expected.push_back(at(2.5, call));
      EXPECT_EQ(reactionTimeline(trace), expected);
    }
  }
  Scenario scenario;
  scenario.addGlobal();
  // No event lists any of these seven entities as a destroyed target.
  for (const char* entity : {"BMP2", "Jeep1", "Office2", "SA2Launcher2", "T621", "Zil2", "ContF15E2"}) {
    scenario.destroy(2.5, entity);
  }
  EXPECT_TRUE(reactionTimeline(run(scenario, 3)).empty());
}

// BanditsBandits has a limit of 5. With no fire records the approaches react at 5, 9, 13, 17 and
// 21, and the sixth does not. Two fire records, at 1.5 and 2.5, use two of the five, so only the
// approaches at 5, 9 and 13 react.
TEST(Vantor26EventsInHost, SixApproachesOfTheMigGiveFiveCallsAndAFireRecordUsesOneUp) {
  struct Case {
    int fires;  // fire records of event 1 delivered before the approaches
    std::size_t calls;
  };
  for (const Case& c : {Case{0, 5}, Case{2, 5}}) {
    SCOPED_TRACE(std::to_string(c.fires) + " fire records first");
    Scenario scenario;
    scenario.addGlobal();
    for (int k = 0; k < c.fires; ++k) scenario.fire(1.5 + k, 1);
    // Within 2500.0 on ticks 5, 9, 13, ... and beyond it on the ticks between.
    for (int k = 0; k < 6; ++k) scenario.near("Mig171", 2500.0, "ContF15E1", 4.5 + 4 * k, 6.5 + 4 * k);
    const Trace trace = run(scenario, 40);
    std::vector<double> expected;
    for (int k = 0; k < c.fires; ++k) expected.push_back(1.5 + k);
    // Fills with approach ticks 5, 9, 13 and so on until the list holds c.calls times.
    for (int k = 0; expected.size() < c.calls; ++k) expected.push_back(5 + 4 * k);
    EXPECT_EQ(trace.timesOf(reaction("BanditsBandits")), expected);
    // Every approach still sets the latch, and every departure clears it.
    EXPECT_EQ(trace.count(reachedTest("Mig171", 2500.0, "ContF15E1", 1)), 6u);
    EXPECT_EQ(trace.count(leftTest("Mig171", 2500.0, "ContF15E1", 1)), 6u);
  }
}

// A left test is asked at tick 1 and SAMArea never reacts. So a pair already within reach at reset
// is latched without a reaction. Each poll ends by scheduling the same record again for entity 0.
TEST(Vantor26EventsInHost, APollAsksTheReachedTestWhileClearAndTheLeftTestWhileLatched) {
  Scenario scenario;
  // Event 9's pair within reach from the start; event 1's pair apart.
  scenario.addGlobal().near("SA2Radar", 10000.0, "ContF15E1", 0.0, 2.5);
  const Trace trace = run(scenario, 3);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 1),
            (std::vector<std::string>{reachedTest("Mig171", 2500.0, "ContF15E1", 0),
                                      leftTest("SA2Radar", 10000.0, "ContF15E1", 0),
                                      callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  // Beyond it at 3: the left test clears the latch, without a reaction.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3),
            (std::vector<std::string>{reachedTest("Mig171", 2500.0, "ContF15E1", 0),
                                      leftTest("SA2Radar", 10000.0, "ContF15E1", 1),
                                      callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  EXPECT_EQ(trace.count(reaction("SAMArea")), 0u);
}

// Records with indexes 0, -1 and 11 fall outside events 1 to 10, and their handling makes no calls
// at all.
TEST(Vantor26EventsInHost, FireRecordsOutsideTheEventsChangeNothing) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 11);
  const Trace trace = run(scenario, 2);
  for (const char* record : {"{-2,-2,0,0,4}", "{-2,-2,0,-1,4}", "{-2,-2,0,11,4}"}) {
    EXPECT_TRUE(trace.callsDuring(std::string("handleEvent 0 ") + record).empty()) << record;
  }
}

}  // namespace
}  // namespace vantor26_test
