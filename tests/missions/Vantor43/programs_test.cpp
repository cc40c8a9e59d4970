// The trigger programs through the stand-in host: tables of records and
// ticks against the Sim_Script_ calls they make, at a call interval of 1.0 s
// unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor43_test {
namespace {

// Every Sim_Script_ call of a run, as "<time> <call>".
std::vector<std::string> scripts(const Trace &trace) {
  // Keeps only Sim_Script_ lines, each prefixed by its time, so look-ups and other host calls
  // never enter the expectations.
  std::vector<std::string> calls;
  for (const Line &line : trace.filter({"Sim_Script_"}))
    calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// An expected timed script call for an entity, in the same form that scripts produces.
std::string at(double time, std::string_view function,
               std::string_view entity) {
  return arg(time) + " " +
         callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// An expected timed TplayMessage call, carrying the sound's id.
std::string played(double time, std::string_view sound) {
  return arg(time) + " " +
         callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}

// One program case: a single entity at a given interval, trigger-state records by time, and the
// script calls expected up to until.
struct Case {
  const char *label;
  const char *entity;
  // The call interval given to Scenario::add; the ticks in these cases fall on its multiples.
  double interval;
  std::vector<std::pair<double, int>>
      records; // set-states records: time, trigger state
  // The end time handed to run.
  double until;
  std::vector<std::string> expected;
};

// Each case runs in a fresh Scenario holding only its entity. Every record sets the given trigger
// state, with kEnded as the second state.
void runCases(const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    for (const auto &[time, state] : c.records)
      scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

// In 60 s only the first tick, at 1 s, acts: three launchers enable combat and SA6_L1 enables
// nothing. Tent1's first message, at 61 s, lies after the end.
TEST(Vantor43Programs,
     FirstTicksEnableThreeLaunchersAndNothingElseActsBeforeTent1sFirstMessage) {
  Scenario scenario;
  scenario.addAll(
      {"SA10_1", "SA10_2", "SA10_L1", "SA10_L5", "SA62_L1", "SA6_L1", "Tent1"});
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(scripts(trace),
            (std::vector<std::string>{at(1, "TenableCombat", "SA10_L1"),
                                      at(1, "TenableCombat", "SA10_L5"),
                                      at(1, "TenableCombat", "SA62_L1")}));
}

// A run to 0 s shows only attach. Tent1 asks its interval and then the ids of its six sounds in
// the order it plays them; SA10_1 asks only its interval.
TEST(Vantor43Programs, Tent1LooksUpItsSixSoundsInOrderAtAttach) {
  Scenario scenario;
  scenario.addAll({"Tent1", "SA10_1"});
  const Trace trace = run(scenario, 0);
  const auto interval = [](std::string_view entity) {
    return callText("Sim_Conditions_GetCharacterCallInterval",
                    {arg(idOf(entity))}) +
           " = 1";
  };
  std::vector<std::string> expected = {interval("Tent1")};
  for (const char *sound : {"Quessel1", "General_6", "General_26", "General_58",
                            "General68", "General_2"}) {
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(sound)}) +
                       " = " + arg(soundIdOf(sound)));
  }
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("Tent1"))), expected);
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("SA10_1"))),
            std::vector<std::string>{interval("SA10_1")});
}

// At a 1 s interval the gaps between messages are 20, 10, 10 and 15 s. State 7 plays General_2 at
// once, each time it arrives, and no later chain message follows. State 2 jumps to Quessel1, and
// state 9, held by no table entry, stops everything.
TEST(Vantor43Programs, Tent1PlaysItsChainAndStateSevenCutsItShort) {
  runCases({
      {"the chain on ticks 61, 81, 91, 101 and 116",
       "Tent1",
       1.0,
       {},
       300,
       {played(61, "Quessel1"), played(81, "General_6"),
        played(91, "General_26"), played(101, "General_58"),
        played(116, "General68")}},
      // Ticks 25, 33, 37, 41 and 47: the 20 s wait takes exactly 8 ticks, the
      // 15 s one 6.
      {"at 2.5 s each wait is rounded up to whole ticks on its own",
       "Tent1",
       2.5,
       {},
       300,
       {played(62.5, "Quessel1"), played(82.5, "General_6"),
        played(92.5, "General_26"), played(102.5, "General_58"),
        played(117.5, "General68")}},
      {"state 7 while the chain waits in state 5: General_2 at once and "
       "nothing more",
       "Tent1",
       1.0,
       {{95.5, 7}},
       300,
       {played(61, "Quessel1"), played(81, "General_6"),
        played(91, "General_26"), played(95.5, "General_2")}},
      {"state 7 after the chain has ended still plays General_2",
       "Tent1",
       1.0,
       {{130.5, 7}, {140.5, 7}},
       300,
       {played(61, "Quessel1"), played(81, "General_6"),
        played(91, "General_26"), played(101, "General_58"),
        played(116, "General68"), played(130.5, "General_2"),
        played(140.5, "General_2")}},
      {"state 2 plays Quessel1 at once; the next wait counts from the "
       "following tick",
       "Tent1",
       1.0,
       {{0.5, 2}},
       25,
       {played(0.5, "Quessel1"), played(20, "General_6")}},
      {"a state the table does not hold leaves it idle for good",
       "Tent1",
       1.0,
       {{30.5, 9}},
       300,
       {}},
  });
}

// State 2 acts at once, between ticks: launchers disable combat and batteries explode. SA10_L1,
// told before its first tick, never enables. SA62_L1 at a 3 s interval enables on its first tick,
// at 3 s. SA6_L1 ignores state 1, SA10_2 explodes once per state-2 record, and SA10_1 ignores
// state 5.
TEST(Vantor43Programs, LaunchersAndBatteriesActOnStateTwo) {
  runCases({
      {"SA10_L1 told state 2 before its first tick never enables combat",
       "SA10_L1",
       1.0,
       {{0.5, 2}},
       10,
       {at(0.5, "TdisableCombat", "SA10_L1")}},
      {"SA10_L5 told state 2 after its first tick disables what that tick "
       "enabled",
       "SA10_L5",
       1.0,
       {{3.5, 2}},
       10,
       {at(1, "TenableCombat", "SA10_L5"),
        at(3.5, "TdisableCombat", "SA10_L5")}},
      {"SA62_L1 at 3.0 s",
       "SA62_L1",
       3.0,
       {{4.5, 2}},
       10,
       {at(3, "TenableCombat", "SA62_L1"),
        at(4.5, "TdisableCombat", "SA62_L1")}},
      {"SA6_L1 never enables combat, only disables it",
       "SA6_L1",
       1.0,
       {{3.5, 2}, {5.5, 1}},
       10,
       {at(3.5, "TdisableCombat", "SA6_L1")}},
      {"SA10_1 without a record is never blown up", "SA10_1", 1.0, {}, 10, {}},
      {"SA10_2 blows itself up on state 2, again on a second",
       "SA10_2",
       1.0,
       {{2.5, 2}, {4.5, 2}},
       10,
       {at(2.5, "Texplode", "SA10_2"), at(4.5, "Texplode", "SA10_2")}},
      {"an ended program told a state it does not hold does nothing",
       "SA10_1",
       1.0,
       {{2.5, 5}},
       10,
       {}},
  });
}

// A delivered record of type 5 suspends the program, yet the state 2 set at 3.5 s is kept. The
// explosion waits for the first tick after the resume record at 5.5 s, which falls at 6 s.
TEST(Vantor43Programs,
     ASuspendedProgramTakesItsStateAndActsOnTheFirstTickAfterItsResume) {
  const int suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("SA10_1");
  scenario.deliver(2.5, "SA10_1", {{"type", suspendRecord}});
  scenario.setStates(3.5, "SA10_1", 2, kEnded);
  scenario.deliver(5.5, "SA10_1", {{"type", resumeRecord}});
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("SA10_1"))})),
      std::vector<double>{6});
}

// Suspending through the scenario, rather than by a delivered record, loses the state 2 record, so
// no explosion follows the resume.
TEST(Vantor43Programs, ASuspendedCharacterDropsTheRecordForGood) {
  Scenario scenario;
  scenario.add("SA10_1");
  scenario.suspend(2.5, "SA10_1")
      .setStates(3.5, "SA10_1", 2, kEnded)
      .resume(5.5, "SA10_1");
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.count("Sim_Script_Texplode("), 0u);
}

} // namespace
} // namespace vantor43_test
