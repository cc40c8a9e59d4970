// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the counter and the all-clear it fires,
// the observations, the latched reached and left pairs, limits and
// suspension. Only the GlobalCharacter's calls and those of the program
// characters that its records reach are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor34_test {
namespace {

// Text of the reaction call for one name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Text of the debrief call for one text.
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Text of the sound call an event makes for the named sound, carrying the sound's numbered id.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// Text of the Schedule call that fires event N; fired(22) schedules "{-2,-2,0,22,4}".
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// A logged id lookup followed by the id it returned.
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
// A pair query's text built from the subject's id, the distance and the object's id, for example
// Jolly1, 19000 and Bunker.
std::string pairQuery(const char* query, const TextCondition& c) {
  return callText(query, {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))});
}
// Only the reaction calls, each with its time.
std::vector<std::string> reactions(const Trace& trace) {
  return timeline(trace, {"Sim_Behavior_SetReactionOccurred("});
}

// Attach first asks for the call interval, then works event by event in text order: the sound, the
// ids, the pair queries and the destruction observations, and nothing else.
TEST(Vantor34EventsInHost, ResetLooksUpTheSoundTheReceiversAndThePairOnceThenObservesThenArmsTheLatch) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The first call is the interval query, answered 1.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Within an event, ids are looked up once each: record receivers first, then the ends of each
    // reached or left pair not yet listed. The next event looks them up again.
    std::vector<std::string> kept;
    for (const TextRecord& r : event.records) kept.push_back(r.entity);
    for (const TextCondition& c : event.conditions) {
      // Destroyed conditions are looked up next to their observations in the loop below, not here.
      if (c.kind == 'D') continue;
      for (const std::string& name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    for (const std::string& name : kept) expected.push_back(entityId(name));
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(pairQuery("Sim_Behavior_IsEntityReached", c) + " = 0");
      if (c.kind == 'L') expected.push_back(pairQuery("Sim_Behavior_IsEntityLeft", c) + " = 0");
      // A destroyed condition's subject is looked up again right before its observation, even when
      // it is already in kept.
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      // The observation carries the record that fires this event, numbered i + 1.
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
  }
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  // This compares the whole list, so any extra or reordered call during attach fails the test.
  EXPECT_EQ(calls, expected);

  // Event 10 spelt out: the sound, the receiver, the pair, and the left
  // condition's latch armed with the left test.
  const std::vector<std::string> event10 = {
      callText("Sim_Behavior_GetSoundId", {str("Corvath15")}) + " = " + arg(soundIdOf("Corvath15")),
      entityId("Sensor1"),
      entityId("Jolly1"),
      entityId("Bunker"),
      callText("Sim_Behavior_IsEntityLeft", {arg(idOf("Jolly1")), "19000", arg(idOf("Bunker"))}) + " = 0",
  };
  // std::search requires the five calls to appear back to back.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event10.begin(), event10.end()), calls.end());
}

// Each event is fired twice, at 1.5 and at 2.5. The first handling must give the sound, the
// debrief, the reaction and then the records, and what the second gives depends on the limit.
TEST(Vantor34EventsInHost, EachReactionRunsItsActionsInTheTextsOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 2.5);
    std::vector<std::string> expected;
    if (event.sound != nullptr) expected.push_back(sound(event.sound));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.triggerState, r.motionState));
    // The trace label for handling this event's fire record. callsDuring(op, 2) reads its second
    // occurrence.
    const std::string op = "handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}";
    EXPECT_EQ(trace.callsDuring(op), expected);
    // A second record finds the limit of 1 reached; the counter's 5 lets it count again.
    if (event.limit == 1) {
      EXPECT_TRUE(trace.callsDuring(op, 2).empty());
    } else {
      EXPECT_EQ(trace.callsDuring(op, 2), expected);
    }
  }
}

// One latch case: the spans, from and until, during which the subject is within distance of the
// object, and the tick times at which the reaction must occur.
struct LatchCase {
  const char* label;
  const char* reactionName;
  std::vector<std::tuple<const char*, double, const char*, double, double>> spans;  // near: subject, d, object, span
  std::vector<double> reactsAt;
};

// A reaction lands on the first whole-second tick after a fresh change, so a reach at 2.5 reacts
// at 3. Being near already at attach does not count as a fresh reach.
TEST(Vantor34EventsInHost, PairsReactOnAFreshReachOrAFreshLeaveOnly) {
  const LatchCase cases[] = {
      {"Tank5 near Jolly1 at attach: only its return counts",
       "Tank 5 reaches fire distance from Jollys.",
       {{"Tank5", 6000, "Jolly1", 0, 3.2}, {"Tank5", 6000, "Jolly1", 5.5, 1e9}},
       {6}},
      {"Tank5 comes near", "Tank 5 reaches fire distance from Jollys.", {{"Tank5", 6000, "Jolly1", 2.5, 1e9}}, {3}},
      // Beyond at attach: within reach at 4, out again at 7.
      {"Jolly1 beyond the camp at attach comes and goes", "Made it!", {{"Jolly1", 19000, "Bunker", 3.5, 6.2}}, {7}},
      {"Jolly1 at the camp at attach leaves", "Made it!", {{"Jolly1", 19000, "Bunker", 0, 3.2}}, {4}},
      // Left, back, left again: the limit of 1 holds.
      {"Jolly1 leaves twice",
       "Made it!",
       {{"Jolly1", 19000, "Bunker", 0, 3.2}, {"Jolly1", 19000, "Bunker", 5.5, 6.2}},
       {4}},
      {"the SAM site near the Buick flight", "JINR", {{"SA_61", 20000, "Buick_1", 4.5, 1e9}}, {5}},
  };
  for (const LatchCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    // A span ending at 1e9 does not end within the 10-second run.
    for (const auto& [subject, distance, object, from, until] : c.spans) {
      scenario.near(subject, distance, object, from, until);
    }
    const Trace trace = run(scenario, 10);
    EXPECT_EQ(trace.timesOf(reaction(c.reactionName)), c.reactsAt);
    // No reaction of any other name may occur, so each pair reacts only at the listed times.
    EXPECT_EQ(reactions(trace).size(), c.reactsAt.size());
  }
}

// Jolly1 is beyond reach from time 0, so the left latch waits for a reach that never comes, and
// nothing reacts.
TEST(Vantor34EventsInHost, Jolly1NeverComingWithinReachNeverMakesIt) {
  Scenario scenario;
  scenario.addGlobal().left("Jolly1", 19000, "Bunker", 0);
  const Trace trace = run(scenario, 10);
  EXPECT_TRUE(reactions(trace).empty());
  // Its latch set at attach, the tick asks only whether Jolly1 is back within reach.
  EXPECT_EQ(trace.count("Sim_Behavior_IsEntityReached(" + arg(idOf("Jolly1")) + ", 19000, "), 10u);
  EXPECT_EQ(trace.count("Sim_Behavior_IsEntityLeft(" + arg(idOf("Jolly1")) + ", 19000, "), 1u);  // at attach
}

// The tick at 1 makes one query per reached or left condition in text order, each answered 0, and
// then schedules its own record.
TEST(Vantor34EventsInHost, ATickAsksOnlyTheTestEachLatchWaitsFor) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 1);
  std::vector<std::string> expected;
  for (const TextEvent& event : kTextEvents) {
    for (const TextCondition& c : event.conditions) {
      // Nothing holds at attach: reached latches wait for a reach, the left one for a leave.
      if (c.kind == 'R') expected.push_back(pairQuery("Sim_Behavior_IsEntityReached", c) + " = 0");
      if (c.kind == 'L') expected.push_back(pairQuery("Sim_Behavior_IsEntityLeft", c) + " = 0");
    }
  }
  // The tick's own record, scheduled as the tick's last call.
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"), expected);
}

// Each event's three fighters fall at 2.5, 3.5 and 4.5, yet only one reaction is expected, at the
// first.
TEST(Vantor34EventsInHost, AFighterEventReactsOnceOnTheFirstOfItsThreeDestructions) {
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Mig1_DWN", {"MIG29_2", "Xmig1", "MIG23_1"}},
      {"Mig2_dwn", {"Xmig2", "MIG23_2", "MIG29_1"}},
  };
  for (const auto& [name, fighters] : cases) {
    SCOPED_TRACE(name);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < fighters.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), fighters[i]);
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(reactions(trace), std::vector<std::string>{at(2.5, reaction(name))});
  }
}

TEST(Vantor34EventsInHost, TheCounterCountsUpToFiveAndTheFifthClearsTheCampOnce) {
  // Five different targets followed by MI24_1 again, so n = 6 checks that a sixth destruction adds
  // nothing.
  const std::vector<std::string> targets = {"MI24_1", "MI24_2", "Sen2", "Tank1", "Tank2", "MI24_1"};
  for (std::size_t n = 1; n <= targets.size(); ++n) {
    SCOPED_TRACE(std::to_string(n) + " destructions");
    Scenario scenario;
    scenario.addGlobal().add("Bunker");
    for (std::size_t i = 0; i < n; ++i) scenario.destroy(2.5 + static_cast<double>(i), targets[i]);
    const Trace trace = run(scenario, 10);
    std::vector<std::string> expected;
    // The Counter reacts once per destruction, up to five. At the fifth, t = 6.5, event 22's
    // record is scheduled before the Counter reaction, and the all-clear's sound, reaction,
    // Bunker's record and message follow at the same time.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 5); ++i) {
      const double t = 2.5 + static_cast<double>(i);
      if (i == 4) expected.push_back(at(t, fired(22)));
      expected.push_back(at(t, reaction("Counter")));
      if (i == 4) {
        for (const std::string& call :
             {sound("Corvath2"), reaction("All_Clear"), record("Bunker", 2, kEnded), message("Corvath4")}) {
          expected.push_back(at(t, call));
        }
      }
    }
    EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}), expected);
  }
}

// Tank6 comes within 6000 of Jolly1 at 4.5, so at the tick at 5 the event's records reach both
// program characters, and their scripts run within that same tick.
TEST(Vantor34EventsInHost, EventsThatSteerProgramsReachThemWithinTheTick) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Tank6", "Jolly1"});
  // Event 2 during Jolly1's first hover: Tank6 fires, Jolly1 blows up and never flies in.
  scenario.near("Tank6", 6000, "Jolly1", 4.5);
  const Trace trace = run(scenario, 30);
  // Both programs hover at 1 and everything else happens at 5. No later script call, such as a
  // track path for Jolly1, appears in the 30 seconds.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}), (std::vector<std::string>{
                                                             at(1, own("Sim_Script_Mhover", "Tank6")),
                                                             at(1, own("Sim_Script_Mhover", "Jolly1")),
                                                             at(5, debrief("Con_blew")),
                                                             at(5, reaction("Tank 6 reaches firing dis from Jollys.")),
                                                             at(5, record("Tank6", 2, kEnded)),
                                                             at(5, record("Jolly1", 2, kEnded)),
                                                             at(5, launch("Tank6", "Jolly1", 1)),
                                                             at(5, own("Sim_Script_Texplode", "Jolly1")),
                                                         }));
}

// Fire records numbered 0, 25 and -1 name no event, and a state change and records of types 3, 5
// and 6 are delivered as well. None of these makes any call, while event 11, fired at 2.5, still
// reacts.
TEST(Vantor34EventsInHost, FireRecordsOutsideTheEventsAndOtherRecordTypesAreIgnored) {
  Scenario scenario;
  scenario.addGlobal();
  for (int number : {0, 25, -1}) scenario.fire(1.5, number);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.deliver(1.5, "GlobalCharacter", {{"type", 5}}).deliver(1.5, "GlobalCharacter", {{"type", 6}});
  scenario.fire(2.5, 11);
  const Trace trace = run(scenario, 3);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, sound("Corvath2")), at(2.5, reaction("Buick has cleared area"))}));
  // Any call at 1.5 could only come from the ignored records, so none may appear.
  for (const Line& line : trace.filter({"Sim_"})) {
    EXPECT_FALSE(line.time == 1.5) << line.text;
  }
}

// Suspended from 1.5 to 4.5, the GlobalCharacter drops a destruction and a fire record and asks no
// pair query. Its first tick after the resume is at 5.5.
TEST(Vantor34EventsInHost, ASuspendedGlobalCharacterDropsItsRecordsAndPollsNothing) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(1.5, "GlobalCharacter");
  // Dropped, and never counted: the all-clear waits for five more.
  scenario.destroy(2.5, "MI24_1").fire(2.5, 11);
  // Tank5 comes near while the character is suspended, and the tick at 5.5 still takes this as a
  // fresh reach.
  scenario.near("Tank5", 6000, "Jolly1", 3.5);
  scenario.resume(4.5, "GlobalCharacter");
  const std::vector<std::string> targets = {"MI24_1", "MI24_2", "Sen2", "Tank1", "Tank2"};
  // Five destructions follow the resume. Because the one at 2.5 was dropped, it is the fifth, at
  // 10.5, that brings the all-clear.
  for (std::size_t i = 0; i < targets.size(); ++i) scenario.destroy(6.5 + static_cast<double>(i), targets[i]);
  const Trace trace = run(scenario, 12);
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time == 0 || line.time == 1 || line.time >= 5.5) << line.time << " " << line.text;
  }
  EXPECT_EQ(reactions(trace), (std::vector<std::string>{
                                  at(5.5, reaction("Tank 5 reaches fire distance from Jollys.")),
                                  at(6.5, reaction("Counter")),
                                  at(7.5, reaction("Counter")),
                                  at(8.5, reaction("Counter")),
                                  at(9.5, reaction("Counter")),
                                  at(10.5, reaction("Counter")),
                                  at(10.5, reaction("All_Clear")),
                              }));
}

// Runs the example scenario file end to end and compares its selected calls with the mission's
// course.
TEST(Vantor34EventsInHost, ExampleScenarioFliesInEntersTheCampClearsItAndFliesHome) {
  const Trace trace = runFile(vantor34(), VANTOR34_EXAMPLE);
  // This check is fatal so that a failed run is not compared call by call.
  ASSERT_EQ(trace.exitStatus, 0);
  // Five Counter reactions, from 90.5 to 110.5, end with the all-clear at the fifth, as in the
  // counter test.
  const std::vector<std::string> expected = {
      at(11, trackPath("Jolly1", "JollyPath", 560)),
      at(11, trackPath("Jolly2", "Jolly2P", 560)),
      // Event 15: the fire orders and Sensor1's series.
      at(60, reaction("Jolly_entering_camp")),
      at(60, launch("Tank1", "Jolly1", 1)),
      at(60, launch("Tank2", "Jolly1", 0)),
      at(60, launch("MI24_1", "Jolly1", 1)),
      at(60, launch("MI24_2", "Jolly1", 1)),
      // Event 13: the enemy helicopters attack; Bunker's call.
      at(75.5, reaction("Convoy_hit")),
      at(75.5, trackPath("MI24_3", "EnChopper", 120)),
      at(75.5, trackPath("MI24_4", "EnChopper", 120)),
      at(75.5, message("Corvath5")),
      at(90, message("Corvath10")),
      at(90.5, reaction("Counter")),
      at(95.5, reaction("Counter")),
      // Event 4: the SA-2 launcher out of combat, Sen2 blown up.
      at(99.5, reaction("SA2destroyed.")),
      at(99.5, own("Sim_Script_TdisableCombat", "SA2_1L1")),
      at(99.5, own("Sim_Script_Texplode", "Sen2")),
      at(100.5, reaction("Counter")),
      at(105.5, reaction("Counter")),
      at(110, message("Corvath11")),
      // The fifth: the all-clear and Bunker's call.
      at(110.5, reaction("Counter")),
      at(110.5, reaction("All_Clear")),
      at(110.5, message("Corvath4")),
      // Event 14: both home; Sensor1's single call ends its series.
      at(120.5, reaction("Enemy_Chopper_hit")),
      at(120.5, trackPath("Jolly1", "JollyBack", 750)),
      at(120.5, trackPath("Jolly2", "Jolly2B", 750)),
      at(120.5, message("Corvath14")),
      at(120.5, message("Corvath3")),
      // Event 10: Jolly1 beyond 19000.0 again.
      at(151, reaction("Made it!")),
      at(151, own("Sim_Script_Texplode", "Sensor1")),
  };
  // Only reactions, messages, track paths, launches, explosions and SA2_1L1's combat change are
  // compared. Combat calls on other entities stay out of the comparison.
  EXPECT_EQ(timeline(trace, {"Sim_Behavior_SetReactionOccurred(", "Sim_Script_TplayMessage(", "Sim_Script_MtrackPath(",
                             "Sim_Script_TlaunchAtTarget(", "Sim_Script_Texplode(",
                             "Sim_Script_TdisableCombat(" + arg(idOf("SA2_1L1"))}),
            expected);
}

}  // namespace
}  // namespace vantor34_test
