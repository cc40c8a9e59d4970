// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the two loss counters, and the shield events'
// latched polls and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor40_test {
namespace {

// Prefixes a call with its time in the form that reactionTimeline and the shield filter below
// produce, so whole timelines compare as strings.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // The sound argument is the id the module assigns to that name, so sound("Sulvek2") matches only
  // the call made with that name's id.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// A schedule to entity 0, the GlobalCharacter, carrying a fire record whose fourth field is the
// event number; this is how one event fires another, as the loss counters fire events 11 and 12.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// A record to an entity whose first field is the trigger state, with the other state field left at
// -2; every record in the events table has this shape.
std::string trigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
// Formats a poll together with the answer the host gave, so the expected traces say both what was
// asked and what came back.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object,
                 int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}

// Stopping at 0.5 s ends the run before the first tick at 1 s, so the trace holds only the calls
// that attach makes.
TEST(Vantor40EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // Events are walked in table order, and within each event the sound id comes first, then entity
  // ids, observations and polls.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // The receiver, then each polled pair's fighter and the sensor once.
    std::vector<std::string> held;
    // held starts empty for each event, so a name shared by two events is looked up once per
    // event; in event 3, Blue_Sensor is looked up once, right after Corvete_1.
    auto hold = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    // Record receivers are looked up before any condition's entities, so in event 3 Blue_Plane
    // comes before Corvete_1.
    for (const auto& [entity, state] : event.records) hold(entity);
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') continue;
      hold(c.subject);
      hold(c.object);
    }
    // Events 9 and 10 hand their one record to eight observations.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      hold(c.subject);
      // Each destroyed condition is observed with its own event's fire record, built from i + 1,
      // so a loss report comes back as that event's handleEvent.
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // Every polled pair is asked once during attach, and with no distances set in the scenario the
    // host answers 0, so every latch starts clear.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
      if (c.kind == 'L') expected.push_back(leftTest(c.subject, c.distance, c.object, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired on its own, in a fresh scenario, at 1.5 s, which falls between ticks, so its
// handleEvent holds only that reaction's calls.
TEST(Vantor40EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    // The order is sound, debrief, reaction name, then records; events 9 and 10 give only their
    // reaction, and events 11 and 12 give a debrief and a reaction.
    if (event.sound != nullptr) expected.push_back(sound(event.sound));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const auto& [entity, state] : event.records) expected.push_back(trigger(entity, state));
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"), expected);
  }
}

// Red_SA6_L_1 is added so that the trigger record from event 1 reaches a program and its
// TdisableCombat shows in the trace.
TEST(Vantor40EventsInHost, ARadarsLossSwitchesItsSitesCombatOffOnce) {
  Scenario scenario;
  scenario.addGlobal().add("Red_SA6_L_1").destroy(2.5, "Red_SA6_R_1").destroy(4.5, "Red_SA6_R_1");
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}"),
            (std::vector<std::string>{sound("Sulvek2"), reaction("Disable Red SA6"), trigger("Red_SA6_L_1", 2)}));
  // The second report of Red_SA6_R_1, at 4.5, makes no call at all because event 1's limit of 1 is
  // spent.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}", 4.5), std::vector<std::string>{});
  // The record acts at 2.5, the time of the loss report itself, not at the next tick.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TdisableCombat", {arg(idOf("Red_SA6_L_1"))})),
            std::vector<double>{2.5});
}

// Each side is run with 7, 8 and 9 losses, to show the debrief fires only when the count reaches 8
// and never again past it.
TEST(Vantor40EventsInHost, TheEighthLossOfASideAndOnlyItFiresThatSidesDebriefingEvent) {
  struct Case {
    const std::vector<std::string>* side;
    const char* counter;
    int fires;
    const char* debriefing;
    const char* named;
    int losses;
  };
  const Case cases[] = {
      {&kBlueFighters, "C blues down", 12, "All blues down", "all blues dwn dbrf", 7},
      {&kBlueFighters, "C blues down", 12, "All blues down", "all blues dwn dbrf", 8},
      {&kBlueFighters, "C blues down", 12, "All blues down", "all blues dwn dbrf", 9},
      {&kRedFighters, "C red down", 11, "All reds down", "All reds down dbrf", 7},
      {&kRedFighters, "C red down", 11, "All reds down", "All reds down dbrf", 8},
      {&kRedFighters, "C red down", 11, "All reds down", "All reds down dbrf", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counter) + " after " + std::to_string(c.losses));
    Scenario scenario;
    scenario.addGlobal();
    // The ninth report is the first fighter again, beyond the limit of 8.
    for (int k = 0; k < c.losses; ++k) scenario.destroy(1.5 + k, (*c.side)[static_cast<std::size_t>(k) % 8]);
    const Trace trace = run(scenario, 12);
    std::vector<double> counted;
    // The counter reacts at each loss up to its limit of 8, so the 9-loss cases still count only
    // the losses from 1.5 through 8.5.
    for (int k = 0; k < std::min(c.losses, 8); ++k) counted.push_back(1.5 + k);
    EXPECT_EQ(trace.timesOf(reaction(c.counter)), counted);
    // At the eighth loss, at 8.5, the counter fires event 12 for the blues or event 11 for the
    // reds, and that event's debrief and named reaction follow at the same time.
    const std::vector<double> eighth = c.losses >= 8 ? std::vector<double>{8.5} : std::vector<double>{};
    EXPECT_EQ(trace.timesOf(fired(c.fires)), eighth);
    EXPECT_EQ(trace.timesOf(debrief(c.debriefing)), eighth);
    EXPECT_EQ(trace.timesOf(reaction(c.named)), eighth);
    // The other side's count is untouched.
    EXPECT_EQ(trace.count(reaction(c.fires == 12 ? "C red down" : "C blues down")), 0u);
  }
}

TEST(Vantor40EventsInHost, TwoRedFightersCrossingInOneTickTakeTheShieldOffTwiceInListedOrder) {
  Scenario scenario;
  scenario.addGlobal()
      .near("Dodge_1", 250.0, "Blue_Sensor", 2.5)
      .near("Corvete_2", 250.0, "Blue_Sensor", 2.5)
      .near("Dodge_1", 400.0, "Blue_Sensor", 0.0)
      .near("Corvete_2", 400.0, "Blue_Sensor", 0.0);
  const Trace trace = run(scenario, 3);
  std::vector<std::string> expected;
  // Event 3 polls the red fighters in list order and reacts at once on each pair that answers 1,
  // so Corvete_2's reaction comes before Dodge_1 is even polled.
  for (const std::string& fighter : kRedFighters) {
    const bool crossing = fighter == "Corvete_2" || fighter == "Dodge_1";
    expected.push_back(reachedTest(fighter, 250.0, "Blue_Sensor", crossing ? 1 : 0));
    if (crossing) {
      expected.insert(expected.end(),
                      {sound("Sulvek8"), reaction("Blue Plane Take Off Shield"), trigger("Blue_Plane", 2)});
    }
  }
  // Once latched, a pair is polled with a left test at the same 250.0; both fighters are still
  // within it, so both answer 0 and stay latched.
  expected.push_back(leftTest("Corvete_2", 250.0, "Blue_Sensor", 0));
  expected.push_back(leftTest("Dodge_1", 250.0, "Blue_Sensor", 0));
  // Event 4 next: every latch clear, so only the left tests are asked.
  for (const std::string& fighter : kRedFighters) expected.push_back(leftTest(fighter, 400.0, "Blue_Sensor", 0));
  // Only the first tick after the crossings, the one at 3 s, is examined.
  const std::vector<std::string> calls = trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3);
  ASSERT_GE(calls.size(), expected.size());
  // Only a prefix is compared because the polls of events 5 and 6 follow in the same handleEvent;
  // the ASSERT above keeps the slice in range.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(expected.size())), expected);
}

TEST(Vantor40EventsInHost, ThePlanesShieldFollowsTheLastCrossingOfAnyFighter) {
  Scenario scenario;
  // Blue_Plane is added so that its program turns the shield on at its first tick and then acts on
  // the trigger records.
  scenario.addGlobal().add("Blue_Plane");
  // Corvete_1: within 400.0 from 1.5 to 8.5 and within 250.0 from 2.5 to 5.5,
  // then within 250.0 (and 400.0) again from 12.5.
  scenario.near("Corvete_1", 400.0, "Blue_Sensor", 1.5, 8.5).near("Corvete_1", 400.0, "Blue_Sensor", 12.5);
  scenario.near("Corvete_1", 250.0, "Blue_Sensor", 2.5, 5.5).near("Corvete_1", 250.0, "Blue_Sensor", 12.5);
  // Dodge_2: within 250.0 already at attach, and staying there until 15.5.
  scenario.near("Dodge_2", 400.0, "Blue_Sensor", 0.0, 15.5).near("Dodge_2", 250.0, "Blue_Sensor", 0.0, 15.5);
  const Trace trace = run(scenario, 20);
  // Each reaction falls on the first whole-second tick after its crossing: 2.5 gives 3, 8.5 gives
  // 9, 12.5 gives 13 and 15.5 gives 16. Dodge_2 adds no reaction at 3 because its pair was already
  // latched at attach, and Corvete_1 leaving 250.0 at 5.5 adds none, since event 3 reacts only on
  // reaching.
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(3, sound("Sulvek8")),
                                         at(3, reaction("Blue Plane Take Off Shield")),
                                         at(3, trigger("Blue_Plane", 2)),
                                         // Corvete_1 beyond 400.0: restored while Dodge_2 is still within 250.0
                                         at(9, reaction("Blue Plane Restore Shield")),
                                         at(9, trigger("Blue_Plane", 1)),
                                         at(13, sound("Sulvek8")),
                                         at(13, reaction("Blue Plane Take Off Shield")),
                                         at(13, trigger("Blue_Plane", 2)),
                                         // Dodge_2 leaves: its latch was set at attach
                                         at(16, reaction("Blue Plane Restore Shield")),
                                         at(16, trigger("Blue_Plane", 1)),
                                     }));
  std::vector<std::string> shield;
  // The plane's shield is on at 1 from its program's first tick, then goes off with each state 2
  // record and on with each state 1 record, at that record's tick.
  for (const Line& line : trace.filter({"Sim_Script_Tshield"})) shield.push_back(at(line.time, line.text));
  const std::string plane = "(" + arg(idOf("Blue_Plane")) + ")";
  EXPECT_EQ(shield, (std::vector<std::string>{at(1, "Sim_Script_TshieldOn" + plane), at(3, "Sim_Script_TshieldOff" + plane),
                                               at(9, "Sim_Script_TshieldOn" + plane), at(13, "Sim_Script_TshieldOff" + plane),
                                               at(16, "Sim_Script_TshieldOn" + plane)}));
}

TEST(Vantor40EventsInHost, AShieldEventStopsAfterSixtyReactionsWhileItsLatchesGoOn) {
  Scenario scenario;
  scenario.addGlobal();
  // Austin_3 crosses into 250.0 of the red sensor on every odd tick, 62 times.
  for (int k = 0; k < 62; ++k) scenario.near("Austin_3", 250.0, "Red_Sensor", 0.5 + 2 * k, 1.5 + 2 * k);
  const Trace trace = run(scenario, 130);
  // With a limit of 60, the crossing at tick 1 + 2 × 59 = 119 is the last to react; those at 121
  // and 123 do not.
  EXPECT_EQ(trace.count(reaction("Red Plane Take Shield Off")), 60u);
  EXPECT_EQ(trace.timesOf(reaction("Red Plane Take Shield Off")).back(), 119);
  // The 61st and 62nd crossings still set and clear the latch.
  EXPECT_EQ(trace.count(reachedTest("Austin_3", 250.0, "Red_Sensor", 1)), 62u);
  // Each leave is seen at the even tick that follows, 2 + 2k, when the latched pair's left test
  // answers 1.
  EXPECT_EQ(trace.count(leftTest("Austin_3", 250.0, "Red_Sensor", 1)), 62u);
}

TEST(Vantor40EventsInHost, UnobservedDestructionsAndFireRecordsOutsideTheEventsChangeNothing) {
  Scenario scenario;
  // Events 0, -1 and 15 lie outside the table's range of 1 to 14.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 15);
  // None of these eight is the subject of a destroyed condition, so no observation was set up for
  // any of them.
  for (const char* entity : {"Blue_SA6_L_2", "Blue_SA6_R_L2", "Red_SA6_L_2", "Red_SA6_L_B2", "Blue_Hangar", "Red_Hangar",
                             "Blue_Sensor", "Red_Sensor"}) {
    scenario.destroy(2.5, entity);
  }
  const Trace trace = run(scenario, 3);
  // The three fire records reach the GlobalCharacter; no destruction delivers one.
  std::size_t fireRecords = 0;
  // Fire records end in ",4}" and ticks in ",1}", so this counts only the three fire records
  // handed to entity 0.
  for (const Line& line : trace.filter({"> handleEvent 0 "})) fireRecords += line.text.ends_with(",4}") ? 1 : 0;
  EXPECT_EQ(fireRecords, 3u);
  EXPECT_EQ(trace.count("> destroy "), 8u);
  EXPECT_TRUE(reactionTimeline(trace).empty());
}

}  // namespace
}  // namespace vantor40_test
