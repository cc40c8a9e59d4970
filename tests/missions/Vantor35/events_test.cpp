// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the site counter and the events it
// fires, the observations, the latched reached and left conditions, limits
// and suspension. Only the GlobalCharacter's calls and those of the program
// characters that its records reach are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor35_test {
namespace {

// The call text expected when a reaction runs, with the reaction's name quoted.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The GlobalCharacter's PlaySound call for a named sound, with the sound's id in place of the
// name; the remaining arguments are fixed as written.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The schedule call by which one event fires another; its record has the same shape as the
// handleEvent records built below, with the event number in the fourth place.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// A name lookup together with the host's answer, the id idOf assigns.
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
// A distance query carrying the subject's id, the distance and the object's id; it reads no other
// field, so the kind tag passed in does not matter.
std::string pairQuery(const char* query, const TextCondition& c) {
  return callText(query, {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))});
}
std::string reachedQuery(const char* subject, double distance, const char* object) {
  return pairQuery("Sim_Behavior_IsEntityReached", {'R', subject, distance, object});
}
std::string leftQuery(const char* subject, double distance, const char* object) {
  return pairQuery("Sim_Behavior_IsEntityLeft", {'R', subject, distance, object});
}
// The reactions of the whole run, in trace order with their times.
std::vector<std::string> reactions(const Trace& trace) {
  return timeline(trace, {"Sim_Behavior_SetReactionOccurred("});
}
// The GlobalCharacter's tick record as it appears in the trace.
const std::string kTick = "handleEvent 0 {-2,-2,0,-1,1}";

TEST(Vantor35EventsInHost, ResetLooksUpTheSoundTheReceiversAndThePairsOnceThenArmsTheLatchesOrObserves) {
  Scenario scenario;
  scenario.addGlobal();
  // Half a second ends the run before the first tick at 1 s, so only attach's calls are in the
  // trace.
  const Trace trace = run(scenario, 0.5);
  // The interval query comes first and answers 1, the 1 s tick the later tests count in.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Names are deduplicated within one event only, so a name used by two events is looked up once
    // for each.
    std::vector<std::string> kept;
    // Record receivers come first, then each pair's subject and object in condition order.
    for (const TextRecord& r : event.records) kept.push_back(r.entity);
    for (const TextCondition& c : event.conditions) {
      // Destroyed targets are not in this list; each is looked up again just before its
      // observation call below.
      if (c.kind == 'D') continue;
      for (const std::string& name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    for (const std::string& name : kept) expected.push_back(entityId(name));
    // No event has both polled and observed conditions.
    for (const TextCondition& c : event.conditions) {
      // Every reached or left latch is armed with its own test, which answers 0 at attach.
      if (c.kind == 'R') expected.push_back(pairQuery("Sim_Behavior_IsEntityReached", c) + " = 0");
      if (c.kind == 'L') expected.push_back(pairQuery("Sim_Behavior_IsEntityLeft", c) + " = 0");
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      // The observation carries a fire record for event i + 1, the event's own number, to be sent
      // when the target is destroyed.
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
  }
  // All calls made while the GlobalCharacter attaches, in order.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 8 spelt out: the three sites, A10_1West once for the condition
  // that measures it against itself, and that condition's latch armed first.
  const std::vector<std::string> event8 = {
      entityId("SA8_Launcher"),
      entityId("Target1_north"),
      entityId("Target2_South"),
      entityId("A10_1West"),
      entityId("A10_3West"),
      entityId("A10_4West"),
      entityId("Tank_4"),
      entityId("Tank_3"),
      entityId("Tank_4_4"),
      reachedQuery("A10_1West", 10000, "A10_1West") + " = 0",
      reachedQuery("A10_3West", 10000, "A10_1West") + " = 0",
      reachedQuery("A10_4West", 10000, "A10_1West") + " = 0",
      reachedQuery("Tank_4", 10000, "Tank_3") + " = 0",
      reachedQuery("Tank_4_4", 10000, "Tank_3") + " = 0",
  };
  // std::search finds event 8's run of calls as one unbroken block inside the attach calls.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event8.begin(), event8.end()), calls.end());
  // Event 18: the sound, the receiver, the pairs; the left conditions armed with the left test.
  const std::vector<std::string> event18 = {
      callText("Sim_Behavior_GetSoundId", {str("Peldrin3")}) + " = " + arg(soundIdOf("Peldrin3")),
      entityId("Tank_2"),
      entityId("Tank_1"),
      entityId("A10_2West"),
      entityId("Peldrin1"),
      entityId("Tank_1_1"),
      reachedQuery("Tank_1", 35000, "A10_2West") + " = 0",
      leftQuery("Tank_1", 3000, "Peldrin1") + " = 0",
      leftQuery("Tank_1_1", 3000, "Peldrin1") + " = 0",
  };
  EXPECT_NE(std::search(calls.begin(), calls.end(), event18.begin(), event18.end()), calls.end());
}

TEST(Vantor35EventsInHost, EachReactionRunsItsActionsInTheTextsOrderUpToItsLimit) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal();
    // One fire record more than the limit, a second apart from 1.5 s; the run ends right at the
    // last of them.
    for (int k = 0; k <= event.limit; ++k) scenario.fire(1.5 + k, number);
    const Trace trace = run(scenario, 1.5 + event.limit);
    // The handleEvent line of the fire record for this event.
    const std::string op = "handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}";
    for (int k = 0; k < event.limit; ++k) {
      std::vector<std::string> expected;
      // Event 15's steps come first: the first site down fires 11, the second 12.
      if (number == 15) expected.push_back(fired(11 + k));
      // Any sound comes before the reaction, and the records follow it in the text's order.
      if (event.sound != nullptr) expected.push_back(sound(event.sound));
      expected.push_back(reaction(event.reaction));
      for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.triggerState, r.motionState));
      EXPECT_EQ(trace.callsDuring(op, 1.5 + k), expected) << "reaction " << k + 1;
    }
    // The record past the limit does nothing: no sound, reaction or record.
    EXPECT_TRUE(trace.callsDuring(op, 1.5 + event.limit).empty());
  }
}

struct LimitCase {
  const char* reactionName;
  std::vector<const char*> destroyed;  // one a second from 2.5 s
  // How many of those destructions react.
  std::size_t reacts;
};

TEST(Vantor35EventsInHost, DestroyedEventsShareOneRecordAndReactUpToTheirLimits) {
  const LimitCase cases[] = {
      {"Destroyed1", {"Tank_2", "Tank_2_2", "Tank_4", "Tank_4_4", "Tank_2"}, 4},
      // Four reactions for two targets, each destroyed twice and one a third time.
      {"Destroyed2", {"Tank_3", "Tank_3_3", "Tank_3", "Tank_3_3", "Tank_3"}, 4},
      {"Target_destroyed_4", {"Tank_6", "BravoTarget_2", "Tank_6_6", "Tank_6"}, 3},
      {"Target_destroyed_3", {"demo1", "Tank_5_5", "Tank_1"}, 1},
      {"BravoTargetDes_18", {"BravoTarget_3", "BravoTarget_1"}, 1},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.reactionName);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 10);
    std::vector<std::string> expected;
    // Reactions are expected at consecutive seconds from 2.5 s, so the first reacts destructions
    // each react and every later one is dropped: Destroyed1's fifth, a repeat of Tank_2, adds
    // nothing.
    for (std::size_t i = 0; i < c.reacts; ++i)
      expected.push_back(at(2.5 + static_cast<double>(i), reaction(c.reactionName)));
    EXPECT_EQ(reactions(trace), expected);
  }
}

TEST(Vantor35EventsInHost, TheSiteCounterFiresElevenOnTheFirstSiteAndTwelveOnTheSecondThenStops) {
  const std::pair<const char*, const char*> orders[] = {{"Target1_north", "Target2_South"},
                                                        {"Target2_South", "Target1_north"}};
  for (const auto& [first, second] : orders) {
    SCOPED_TRACE(first);
    Scenario scenario;
    scenario.addGlobal().add("SensForPeldrin22");
    // Each site is destroyed a second time at 4.5 and 5.5 s; the expected list ends at 3.5 s, so
    // the counter reacts to two destructions only, and the order of the sites changes nothing.
    scenario.destroy(2.5, first).destroy(3.5, second).destroy(4.5, first).destroy(5.5, second);
    const Trace trace = run(scenario, 8);
    // Event 11 runs within the second that fires it: its sound and SensDestroyed follow first
    // destroyed_6 at 2.5 s; event 12's record reaches SensForPeldrin22 at 3.5 s, whose program
    // plays Peldrin10 in the same second.
    EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}),
              (std::vector<std::string>{
                  at(2.5, fired(11)),
                  at(2.5, reaction("first destroyed_6")),
                  at(2.5, sound("Peldrin6")),
                  at(2.5, reaction("SensDestroyed")),
                  at(3.5, fired(12)),
                  at(3.5, reaction("first destroyed_6")),
                  at(3.5, reaction("SensPlayp")),
                  at(3.5, record("SensForPeldrin22", 3, kEnded)),
                  at(3.5, message("Peldrin10")),
              }));
  }
}

struct LatchCase {
  const char* label;
  const char* reactionName;
  std::vector<std::tuple<const char*, double, const char*, double, double>> spans;  // near: subject, d, object, span
  // Whole-second ticks at which the reaction is expected.
  std::vector<double> reactsAt;
};

TEST(Vantor35EventsInHost, ConditionsReactOnAFreshReachOrAFreshLeaveOnly) {
  const char* pointing = "sec mes_pointing 1";
  // First case traced: Tank_1 is near at the 0 s attach, so the latch is already set; it is away
  // from tick 4 on (the span ends at 3.2 s), near again from 5.5 s, and tick 6 sees a fresh reach.
  const LatchCase cases[] = {
      {"Tank_1 near A10_2West at attach: only its return counts",
       pointing,
       {{"Tank_1", 35000, "A10_2West", 0, 3.2}, {"Tank_1", 35000, "A10_2West", 5.5, 1e9}},
       {6}},
      {"Tank_1 beyond Peldrin1 at attach: it must come back and leave again",
       pointing,
       {{"Tank_1", 3000, "Peldrin1", 3.5, 5.2}},
       {6}},
      {"Tank_1_1 leaves Peldrin1", pointing, {{"Tank_1_1", 3000, "Peldrin1", 0, 4.2}}, {5}},
      // Both leave on one tick: the second reaction finds the limit reached.
      {"Tank_1 and Tank_1_1 leave together",
       pointing,
       {{"Tank_1", 3000, "Peldrin1", 0, 4.2}, {"Tank_1_1", 3000, "Peldrin1", 0, 4.2}},
       {5}},
      {"Tank_2 and Tank_2_2 come near Tank_3 together",
       "Begin_peldrin1_2",
       {{"Tank_2", 12000, "Tank_3", 2.5, 1e9}, {"Tank_2_2", 12000, "Tank_3", 2.5, 1e9}},
       {3}},
      {"Sensor1 within 30000.0 of the strike lead", "PreSmoke1", {{"Sensor1", 30000, "A10_1West", 6.5, 1e9}}, {7}},
      {"the MiGs come",
       "MiGsComming",
       {{"MiG23_3", 20000, "A10_1West", 0, 2.2}, {"MiG23_3", 20000, "A10_1West", 4.5, 1e9}},
       {5}},
  };
  for (const LatchCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    for (const auto& [subject, distance, object, from, until] : c.spans) {
      scenario.near(subject, distance, object, from, until);
    }
    const Trace trace = run(scenario, 10);
    EXPECT_EQ(trace.timesOf(reaction(c.reactionName)), c.reactsAt);
    // The total count rules out reactions of any other event.
    EXPECT_EQ(reactions(trace).size(), c.reactsAt.size());
  }
}

TEST(Vantor35EventsInHost, BothLatchesOfEventTwoAreSetAfterTheirCommonTickSoOnlyLeftTestsFollow) {
  Scenario scenario;
  scenario.addGlobal();
  // Both pairs come near at 2.5 s, so both reached tests first pass on tick 3.
  scenario.near("Tank_2", 12000, "Tank_3", 2.5).near("Tank_2_2", 12000, "Tank_3", 2.5);
  const Trace trace = run(scenario, 6);
  for (const char* subject : {"Tank_2", "Tank_2_2"}) {
    SCOPED_TRACE(subject);
    const std::string reachedCall = reachedQuery(subject, 12000, "Tank_3");
    const std::string leftCall = leftQuery(subject, 12000, "Tank_3");
    // Tick 3 asks both halves: the reached test answers 1 and sets the latch, and the left half of
    // the same tick already asks the left test; from tick 4 on, only left tests are asked.
    EXPECT_EQ(trace.timesOf(reachedCall), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(trace.timesOf(leftCall), (std::vector<double>{3, 4, 5, 6}));
  }
  // The tick's third call is Tank_2's reached test, answering 1.
  EXPECT_EQ(trace.callsDuring(kTick, 3)[2], reachedQuery("Tank_2", 12000, "Tank_3") + " = 1");
  // There is one reaction at 3 s, though both conditions passed on that tick.
  EXPECT_EQ(reactions(trace), std::vector<std::string>{at(3, reaction("Begin_peldrin1_2"))});
}

struct SelfCase {
  const char* label;
  double from;                     // A10_1West "within" itself from then on
  std::vector<std::string> calls;  // event 8's share of the tick at 3 s
};

TEST(Vantor35EventsInHost, EventEightTestsTheStrikeLeadAgainstItselfFirstInEachHalf) {
  const std::string self = reachedQuery("A10_1West", 10000, "A10_1West");
  const std::string selfLeft = leftQuery("A10_1West", 10000, "A10_1West");
  std::vector<std::string> others;
  for (const char* subject : {"A10_3West", "A10_4West"})
    others.push_back(reachedQuery(subject, 10000, "A10_1West") + " = 0");
  for (const char* subject : {"Tank_4", "Tank_4_4"}) others.push_back(reachedQuery(subject, 10000, "Tank_3") + " = 0");
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::vector<std::string> records = {record("SA8_Launcher", 2, kEnded), record("Target1_north", 2, kEnded),
                                            record("Target2_South", 2, kEnded)};
  // An event reacts the moment one of its conditions passes, in the middle of its reached half;
  // the tests after that condition are still asked.
  const SelfCase cases[] = {
      {"never", 1e9, join({{self + " = 0"}, others})},
      // Latched at attach: the reached half passes it by, the left half asks it first.
      {"from attach on", 0, join({others, {selfLeft + " = 0"}})},
      // Reached on this tick: the reaction, then the others, then its left test.
      {"from 2.5 s", 2.5, join({{self + " = 1", reaction("SA8andZSUdisable")}, records, others, {selfLeft + " = 0"}})},
  };
  std::set<std::string> event8Calls;
  // The calls of event 8's tests, stripped of their answers, so they match whatever the host
  // replies.
  for (const std::string& call : join({{self, selfLeft}, others})) event8Calls.insert(call.substr(0, call.find(" = ")));
  for (const SelfCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().near("A10_1West", 10000, "A10_1West", c.from);
    // The run ends at 3 s, so tick 3 is the last one.
    const Trace trace = run(scenario, 3);
    std::vector<std::string> calls;
    for (const std::string& call : trace.callsDuring(kTick, 3)) {
      const std::string query = call.substr(0, call.find(" = "));
      // Keeps event 8's tests, the reactions, and schedule calls whose first argument is not 0,
      // which are the records to the sites; the GlobalCharacter's own schedule calls start with 0
      // and are dropped.
      if (event8Calls.count(query) != 0 || call.starts_with("Sim_Behavior_SetReactionOccurred(") ||
          (call.starts_with("Sim_Behavior_Schedule(") && !call.starts_with("Sim_Behavior_Schedule(0,"))) {
        calls.push_back(call);
      }
    }
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(Vantor35EventsInHost, ATickAsksOnlyTheTestEachLatchWaitsFor) {
  Scenario scenario;
  scenario.addGlobal();
  // A run to 1 s holds one tick, with nothing near anything.
  const Trace trace = run(scenario, 1);
  std::vector<std::string> expected;
  for (const TextEvent& event : kTextEvents) {
    for (const TextCondition& c : event.conditions) {
      // Nothing holds at attach: reached latches wait for a reach, left ones for a leave.
      if (c.kind == 'R') expected.push_back(pairQuery("Sim_Behavior_IsEntityReached", c) + " = 0");
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'L') expected.push_back(pairQuery("Sim_Behavior_IsEntityLeft", c) + " = 0");
    }
  }
  // After every event's tests, the tick schedules a record of the same shape as kTick, the next
  // tick.
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  // Within each event the reached tests come first, then the left ones.
  EXPECT_EQ(trace.callsDuring(kTick), expected);
}

TEST(Vantor35EventsInHost, EventsThatSteerProgramsReachThemWithinTheTick) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA8_Launcher", "Target1_north", "Target2_South", "Tank_2"});
  // Event 7 puts the sites back into combat, event 8 takes them out again; event 18 starts Tank_2's call.
  scenario.near("Target2_South", 3000, "A10_2West", 10.5).near("Tank_4_4", 10000, "Tank_3", 20.5);
  scenario.near("Tank_1", 35000, "A10_2West", 24.5);
  const Trace trace = run(scenario, 70);
  std::vector<std::string> expected;
  for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
    // At 6 s, before any event reacts, the three sites' programs disable combat.
    expected.push_back(at(6, own("Sim_Script_TdisableCombat", site)));
  }
  // The reach at 10.5 s is found on tick 11; the reaction, its records and the programs' combat
  // calls all land within that second.
  expected.push_back(at(11, reaction("SA8andZSUEnable")));
  for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
    expected.push_back(at(11, record(site, 3, kEnded)));
  }
  for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
    expected.push_back(at(11, own("Sim_Script_TenableCombat", site)));
  }
  expected.push_back(at(21, reaction("SA8andZSUdisable")));
  for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
    expected.push_back(at(21, record(site, 2, kEnded)));
  }
  for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
    expected.push_back(at(21, own("Sim_Script_TdisableCombat", site)));
  }
  // Event 18's sound precedes its reaction, as with every event that has a sound.
  expected.push_back(at(25, sound("Peldrin3")));
  expected.push_back(at(25, reaction("sec mes_pointing 1")));
  expected.push_back(at(25, record("Tank_2", 2, kEnded)));
  // Tank_2's message comes 35 s after its record at 25 s, not within the tick.
  expected.push_back(at(60, message("Peldrin4")));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_T"}), expected);
}

TEST(Vantor35EventsInHost, FireRecordsOutsideTheEventsAndOtherRecordTypesAreIgnored) {
  Scenario scenario;
  scenario.addGlobal();
  // Numbers 0, 23 and -1 reach no event, while 16, 19 and 22 at 2.5 s react as usual.
  for (int number : {0, 23, -1}) scenario.fire(1.5, number);
  // States, a command, and the type-5 and type-6 records all go to the GlobalCharacter at the same
  // 1.5 s.
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.deliver(1.5, "GlobalCharacter", {{"type", 5}}).deliver(1.5, "GlobalCharacter", {{"type", 6}});
  scenario.fire(2.5, 16).fire(2.5, 19).fire(2.5, 22);
  const Trace trace = run(scenario, 3);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, reaction("pointing 2")), at(2.5, reaction("sec target destroyed")),
                                      at(2.5, sound("Ulvane4")), at(2.5, reaction("MiGsComming"))}));
  // Nothing at 1.5 s may reach the host: none of those records produced a Sim_ call.
  for (const Line& line : trace.filter({"Sim_"})) {
    EXPECT_FALSE(line.time == 1.5) << line.text;
  }
}

TEST(Vantor35EventsInHost, ASuspendedGlobalCharacterDropsItsRecordsAndPollsNothing) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(1.5, "GlobalCharacter");
  // Dropped, and never counted: the second site down still fires event 11 only.
  scenario.destroy(2.5, "Target1_north").fire(2.5, 11);
  // Smoker1 comes near while the GlobalCharacter is suspended; the latch sees it only after the
  // resume.
  scenario.near("Smoker1", 20000, "A10_1West", 3.5);
  scenario.resume(4.5, "GlobalCharacter");
  scenario.destroy(6.5, "Target2_South");
  const Trace trace = run(scenario, 8);
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    // Polls happen at attach, on tick 1, and again from 5.5 s, a second after the 4.5 s resume; no
    // poll falls between the 1.5 s suspend and 5.5 s.
    EXPECT_TRUE(line.time == 0 || line.time == 1 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // Smoke1 reacts on the first poll after the resume; the 6.5 s destruction counts as the first
  // site down, firing event 11 (SensDestroyed) and not 12.
  EXPECT_EQ(reactions(trace), (std::vector<std::string>{
                                  at(5.5, reaction("Smoke1")),
                                  at(6.5, reaction("first destroyed_6")),
                                  at(6.5, reaction("SensDestroyed")),
                              }));
}

TEST(Vantor35EventsInHost, ExampleScenarioSwitchesTheSitesSetsOffTheSmokeCountsTheSitesAndPointsTank2) {
  const Trace trace = runFile(vantor35(), VANTOR35_EXAMPLE);
  // ASSERT stops the test if the example run failed, so the timeline below is compared only for a
  // finished run.
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> expected;
  auto sites = [&](double t, const char* function) {
    for (const char* site : {"SA8_Launcher", "Target1_north", "Target2_South"}) {
      expected.push_back(at(t, own(function, site)));
    }
  };
  sites(6, "Sim_Script_TdisableCombat");
  expected.push_back(at(11, message("Peldrin1")));  // Tank_1's own two calls
  expected.push_back(at(17, message("Peldrin2")));
  expected.push_back(at(20, reaction("SA8andZSUEnable")));
  sites(20, "Sim_Script_TenableCombat");
  expected.push_back(at(40, reaction("SA8andZSUdisable")));
  sites(40, "Sim_Script_TdisableCombat");
  expected.push_back(at(50, reaction("PreSmoke1")));
  expected.push_back(at(60, reaction("Smoke1")));
  expected.push_back(at(60, own("Sim_Script_Texplode", "Smoker1")));
  expected.push_back(at(70, own("Sim_Script_Texplode", "Sensor1")));
  expected.push_back(at(85, own("Sim_Script_Texplode", "Sensor2")));
  // The two site destructions land at half seconds and react within them; the second fires event
  // 12, whose record starts the Peldrin10 message at once.
  expected.push_back(at(90.5, reaction("first destroyed_6")));
  expected.push_back(at(90.5, reaction("SensDestroyed")));
  expected.push_back(at(100.5, reaction("first destroyed_6")));
  expected.push_back(at(100.5, reaction("SensPlayp")));
  expected.push_back(at(100.5, message("Peldrin10")));
  expected.push_back(at(110, message("Peldrin11")));
  expected.push_back(at(116, message("Peldrin12")));
  expected.push_back(at(123, message("Peldrin16")));
  expected.push_back(at(130, reaction("sec mes_pointing 1")));
  expected.push_back(at(165, message("Peldrin4")));
  // Only reactions, messages, explosions and combat switches are compared; other calls in the run
  // are left out.
  EXPECT_EQ(timeline(trace, {"Sim_Behavior_SetReactionOccurred(", "Sim_Script_TplayMessage(", "Sim_Script_Texplode(",
                             "Sim_Script_TenableCombat(", "Sim_Script_TdisableCombat("}),
            expected);
}

}  // namespace
}  // namespace vantor35_test
