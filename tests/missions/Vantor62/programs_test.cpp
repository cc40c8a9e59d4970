// The trigger programs through the stand-in host: one timeline table run at
// a call interval of 1 s and at one of 7 s, which divides none of the waits
// in it; then the records that set their states, and suspension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "simhost_run.h"

namespace vantor62_test {
namespace {

// A wait of T seconds runs out at the first tick at which the intervals
// counted since the previous action reach T; nothing carries over.
double waited(double wait, double interval) { return interval * std::max(1.0, std::ceil(wait / interval)); }

// Builds the text of a Sim_Script_TlaunchAtTarget call from the ids of shooter and target and a
// mode, in the form scriptsOf reports it; the timelines below use mode 0 and the record-driven
// launches use mode 1.
std::string launch(std::string_view entity, std::string_view target, int mode) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), arg(mode)});
}
// The function name is appended to "Sim_Script_", so script("Texplode", "Z6") gives the Texplode
// call with Z6's id as its only argument.
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// The argument is the sound's id from its place in kSounds, not an entity id.
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

// One state as a timeline sees it: its call (empty for none) and its wait.
struct Step {
  // When empty, the state only waits and leaves nothing in the trace.
  std::string call;
  // Seconds counted before the next step; waited() turns 0 into one interval, so the next step
  // still falls on the next tick.
  double waitAfter;
};
// The steps from the first tick; after the last, the program ends, or
// starts over at step `repeatFrom`.
struct TimelineRow {
  const char* entity;
  std::vector<Step> steps;
  // -1 ends the program after its last step; 0 loops the whole list; 1 loops from the second step,
  // so a leading delay runs only once.
  int repeatFrom = -1;
};

// Walks the steps tick by tick from the first tick at `interval`, recording "<time> <call>" for
// each non-empty call up to and including `until`. At 7 s, AAA6's 300 s wait becomes 7 * 43 = 301
// s, so it first launches at 308 and then every 21 s; at 1 s it launches at 301 and 316.
std::vector<std::string> expectedTimeline(const TimelineRow& row, double interval, double until) {
  std::vector<std::string> calls;
  double time = interval;  // the first tick
  std::size_t i = 0;
  while (time <= until) {
    const Step& step = row.steps[i];
    if (!step.call.empty()) calls.push_back(at(time, step.call));
    // The end check comes after the call is recorded, so a program without a repeat stops at its
    // last step and that step's wait never counts.
    if (++i == row.steps.size()) {
      if (row.repeatFrom < 0) break;
      i = static_cast<std::size_t>(row.repeatFrom);
    }
    // `step` is still the step just run, so after a wrap to repeatFrom the last step's own wait is
    // added before the loop starts again.
    time += waited(step.waitAfter, interval);
  }
  return calls;
}

// Hides the entity first and waits firstWait, then plays each sound and waits the time paired with
// it. The final wait of 0 is never counted, because the program ends after its last step.
std::vector<Step> messages(std::string_view entity, double firstWait,
                           const std::vector<std::pair<const char*, double>>& sounds) {
  std::vector<Step> steps = {{script("TvisibleOff", entity), firstWait}};
  for (const auto& [sound, wait] : sounds) steps.push_back({message(sound), wait});
  return steps;
}

// All rows share one scenario, so a program can only match its table if the other characters leave
// its calls alone.
TEST(Vantor62Programs, EveryProgramRunsItsTimelineFromTheFirstTick) {
  // Late enough for AAA6's first launch near 301 s and Sen4's messages, which start after its 360
  // s wait.
  constexpr double kUntil = 520;
  const std::vector<TimelineRow> rows = {
      {"AAA1", {{launch("AAA1", "F4_1", 0), 20}}, 0},
      {"AAA8", {{launch("AAA8", "F4_5", 0), 20}}, 0},
      {"AAA9", {{launch("AAA9", "F4_6", 0), 20}}, 0},
      {"Sa2S_L1", {{launch("Sa2S_L1", "F4_5", 0), 60}}, 0},
      {"SA2S_L2", {{launch("SA2S_L2", "F4_5", 0), 60}}, 0},
      {"AAA6", {{"", 300}, {launch("AAA6", "F4_5", 0), 15}}, 1},
      {"Target_B52_5_1", {{"", 60}, {launch("Target_B52_5_1", "F4_1", 0), 60}}, 0},
      {"AAA4", {{script("TsensorOff", "AAA4"), 60}}, 0},
      {"AAA5", {{script("TsensorOff", "AAA5"), 60}}, 0},
      {"Office1", {{"", 20}, {script("Texplode", "Office1"), 0}}},
      {"Z6", {{"", 20}, {script("Texplode", "Z6"), 0}}},
      {"Z7", {{"", 40}, {script("Texplode", "Z7"), 0}}},
      {"Z8", {{"", 60}, {script("Texplode", "Z8"), 0}}},
      {"Zil5", {{"", 10}, {script("Texplode", "Zil5"), 0}}},
      {"Zil4", {{script("Texplode", "Zil4"), 0}}},
      {"Sen1", messages("Sen1", 10,
                        {{"General72", 10},
                         {"General_27", 6},
                         {"General_19", 7},
                         {"General73", 5},
                         {"General68", 10},
                         {"General_58", 8},
                         {"General74", 8},
                         {"General_33", 12},
                         {"General76", 8},
                         {"General74", 7},
                         {"General_51", 8},
                         {"General77", 10},
                         {"General_22", 8},
                         {"General77", 0}})},
      {"Sen4", messages("Sen4", 360,
                        {{"General_10", 10},
                         {"General76", 7},
                         {"General75", 8},
                         {"General_51", 9},
                         {"General_58", 12},
                         {"General68", 9},
                         {"General73", 12},
                         {"General_27", 9},
                         {"General73", 0}})},
      // Programs that end at their first tick until a record sets them.
      {"Sen5", {{script("TvisibleOff", "Sen5"), 0}}},
      {"SA27_L1", {{script("TenableCombat", "SA27_L1"), 0}}},
      {"Target_B52_3_3", {{script("TenableCombat", "Target_B52_3_3"), 0}}},
      {"Target_B52_1_3", {{script("TenableCombat", "Target_B52_1_3"), 0}}},
      {"Target_B52_5_3", {{script("TenableCombat", "Target_B52_5_3"), 0}}},
      {"Target_B52_3", {{script("TdisableCombat", "Target_B52_3"), 0}}},
      {"Target_B52_5", {{script("TdisableCombat", "Target_B52_5"), 0}}},
      {"SA27_L2", {{"", 0}}},
      {"SA27_L3", {{"", 0}}},
      {"Target_B52_3_2", {{"", 0}}},
      {"F4_2", {{"", 0}}},
  };
  // At 7 s each wait is rounded up to a whole number of intervals and then counted from the step's
  // own tick, so the expected times drift away from the 1 s run.
  for (double interval : {1.0, 7.0}) {
    Scenario scenario;
    for (const TimelineRow& row : rows) scenario.add(row.entity, interval);
    const Trace trace = run(scenario, kUntil);
    for (const TimelineRow& row : rows) {
      // The trace names both the row and the interval, because each row is checked once per
      // interval.
      SCOPED_TRACE(std::string(row.entity) + " at " + arg(interval));
      EXPECT_EQ(scriptsOf(trace, row.entity), expectedTimeline(row, interval, kUntil));
    }
  }
  // The text's own figures at 1 s.
  const TimelineRow& sen1 = rows[15];
  std::vector<double> played;
  // std::stod reads the leading time of "<time> <call>". Subtracting 1 shifts the first tick to 0,
  // giving 0 for TvisibleOff, then 10, then 20 after two 10 s waits, 26 after 6 s, and so on.
  for (const std::string& call : expectedTimeline(sen1, 1.0, kUntil)) played.push_back(std::stod(call) - 1);
  EXPECT_EQ(played, (std::vector<double>{0, 10, 20, 26, 33, 38, 48, 56, 64, 76, 84, 91, 99, 109, 117}));
}

TEST(Vantor62Programs, RecordsSetTheStatesOfTheSitesAndTheMessageSources) {
  struct Case {
    const char* label;
    const char* entity;
    // A state number names the program's step counted from 1, so state 3 of Sen1 plays General_27,
    // its third step.
    std::vector<std::pair<double, int>> records;  // time, trigger state
    double until;
    std::vector<std::string> expected;
  };
  // A record's state runs at the record's own time, not at the next tick, and the following wait
  // counts the ticks after it. Setting Target_B52_3_3 to 3 at 1.5 launches at 1.5, then at 11
  // after ticks 2 to 11. A second record at 15.5 starts the sequence again from its first launch.
  const std::vector<Case> cases = {
      {"set to 3 while firing restarts the sequence; 1 enables combat and ends it",
       "Target_B52_3_3",
       {{1.5, 3}, {15.5, 3}, {28.5, 1}},
       60,
       {at(1, script("TenableCombat", "Target_B52_3_3")), at(1.5, launch("Target_B52_3_3", "B52_1", 1)),
        at(11, launch("Target_B52_3_3", "B52_1", 1)), at(15.5, launch("Target_B52_3_3", "B52_1", 1)),
        at(25, launch("Target_B52_3_3", "B52_1", 1)), at(28.5, script("TenableCombat", "Target_B52_3_3"))}},
      {"the whole sequence: twice at B52_1, once at B52_2, 10 s apart",
       "Target_B52_3_3",
       {{2.5, 3}},
       60,
       {at(1, script("TenableCombat", "Target_B52_3_3")), at(2.5, launch("Target_B52_3_3", "B52_1", 1)),
        at(12, launch("Target_B52_3_3", "B52_1", 1)), at(22, launch("Target_B52_3_3", "B52_2", 1))}},
      {"set to 2, fires every 30 s until set to 1",
       "Target_B52_3_2",
       {{2.5, 2}, {70.5, 1}},
       150,
       {at(2.5, launch("Target_B52_3_2", "B52_2", 1)), at(32, launch("Target_B52_3_2", "B52_2", 1)),
        at(62, launch("Target_B52_3_2", "B52_2", 1))}},
      {"set to 3 then 4 explodes at once; set to 2 after it still plays",
       "Sen5",
       {{5.5, 3}, {10.5, 4}, {130.5, 2}},
       200,
       {at(1, script("TvisibleOff", "Sen5")), at(10.5, script("Texplode", "Sen5")), at(130.5, message("General_54"))}},
      {"set to 3 explodes 120 s later", "Sen5", {{5.5, 3}}, 200,
       {at(1, script("TvisibleOff", "Sen5")), at(125, script("Texplode", "Sen5"))}},
      {"SA27_L1 set to 3 fires at B52_3 and 10 s later at B52_4; 2 disables combat",
       "SA27_L1",
       {{3.5, 3}, {30.5, 2}},
       60,
       {at(1, script("TenableCombat", "SA27_L1")), at(3.5, launch("SA27_L1", "B52_3", 1)),
        at(13, launch("SA27_L1", "B52_4", 1)), at(30.5, script("TdisableCombat", "SA27_L1"))}},
      {"SA27_L2 set to 2 fires once; 1 ends it without action", "SA27_L2", {{3.5, 2}, {5.5, 1}}, 30,
       {at(3.5, launch("SA27_L2", "B52_3", 1))}},
      {"SA27_L3 set to 2 fires once", "SA27_L3", {{3.5, 2}}, 30, {at(3.5, launch("SA27_L3", "B52_4", 1))}},
      {"a record before the first tick runs its state, not state 1", "Sen1", {{0.5, 3}}, 12,
       {at(0.5, message("General_27")), at(6, message("General_19"))}},
      {"AAA1 set to 2 stops its fire", "AAA1", {{25.5, 2}}, 80,
       {at(1, launch("AAA1", "F4_1", 0)), at(21, launch("AAA1", "F4_1", 0))}},
      {"AAA6 set to 3 stops its fire", "AAA6", {{320.5, 3}}, 400,
       {at(301, launch("AAA6", "F4_5", 0)), at(316, launch("AAA6", "F4_5", 0))}},
      {"the default -2 ends the program without action", "AAA8", {{5.5, kEnded}}, 60,
       {at(1, launch("AAA8", "F4_5", 0))}},
      {"a state outside the table does nothing from then on", "AAA9", {{5.5, 9}}, 60,
       {at(1, launch("AAA9", "F4_6", 0))}},
      {"a record revives an ended program", "Target_B52_3", {{5.5, 2}, {9.5, 1}}, 20,
       {at(1, script("TdisableCombat", "Target_B52_3")), at(5.5, script("TenableCombat", "Target_B52_3")),
        at(9.5, script("TdisableCombat", "Target_B52_3"))}},
  };
  // Each case runs its entity alone in a fresh scenario, so only that entity's program and its
  // records shape the trace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    // kEnded is passed as the fourth argument of setStates, alongside the trigger state.
    for (const auto& [time, state] : c.records) scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// While suspended, a program's count stops and then picks up where it left off. AAA1 launches at 1
// and has counted ticks 2 to 5 (4 of 20 s) by 5.5; after resuming at 30.5 its other 16 s run over
// ticks 31 to 46.
TEST(Vantor62Programs, SuspendingACharacterPausesItsProgramsCount) {
  Scenario scenario;
  scenario.add("AAA1").add("Target_B52_5_1");
  // AAA1 has counted 4 of its 20 s when suspended at 5.5; Target_B52_5_1 4 of its 60.
  for (const char* entity : {"AAA1", "Target_B52_5_1"}) {
    // Suspend and resume go to both entities at the same times, so the two results differ only by
    // their timelines.
    scenario.deliver(5.5, entity, {{"type", runtime::kEventSuspend}});
    scenario.deliver(30.5, entity, {{"type", runtime::kEventResume}});
  }
  const Trace trace = run(scenario, 120);
  EXPECT_EQ(scriptsOf(trace, "AAA1"),
            (std::vector<std::string>{at(1, launch("AAA1", "F4_1", 0)), at(46, launch("AAA1", "F4_1", 0)),
                                      at(66, launch("AAA1", "F4_1", 0)), at(86, launch("AAA1", "F4_1", 0)),
                                      at(106, launch("AAA1", "F4_1", 0))}));
  // Target_B52_5_1 has counted 4 of its 60 s when suspended; the other 56 s end at 86, and its
  // next launch would fall at 146, after the run ends at 120.
  EXPECT_EQ(scriptsOf(trace, "Target_B52_5_1"),
            (std::vector<std::string>{at(86, launch("Target_B52_5_1", "F4_1", 0))}));
}

}  // namespace
}  // namespace vantor62_test
