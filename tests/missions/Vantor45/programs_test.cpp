// The trigger and motion programs through the stand-in host: tables of
// records and ticks against the Sim_Script_ calls they make, at a call
// interval of 1.0 s unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor45_test {
namespace {

// Every Sim_Script_ call of a run with one character, as "<time> <call>".
std::vector<std::string> scripts(const Trace& trace) {
  // Keeps only the Sim_Script_ lines, in trace order, and prefixes each with its time as arg
  // renders it, so the expected strings below must go through the same arg to match.
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// Expected text of a Sim_Script_ call whose only argument is the entity's id: at(1, "Mhover",
// "Con1") is time 1 followed by Sim_Script_Mhover with Con1's id.
std::string at(double time, std::string_view function, std::string_view entity) {
  return arg(time) + " " + callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// Expected MtrackPath call: entity id, the quoted path name, the fixed arguments 1, 0, 0, 0, and
// the seconds last, such as 700 for ConPath and 180 for RioPath.
std::string path(double time, std::string_view entity, const char* name, double seconds) {
  return arg(time) + " " +
         callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}
std::string played(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}

// One record delivered to the character; suspend and resume records leave both states at their
// kEnded defaults, and runCases still sends all three fields.
struct Record {
  double at;
  int type;  // 7 set-states, 5 suspend, 6 resume
  int triggerState = kEnded;
  int motionState = kEnded;
};
Record states(double at, int triggerState, int motionState) { return {at, 7, triggerState, motionState}; }
Record suspendAt(double at) { return {at, 5}; }
Record resumeAt(double at) { return {at, 6}; }

// One table row: interval is the call interval given to scenario.add, until the end of the run,
// and expected the whole Sim_Script_ list of that run.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<Record> records;
  double until;
  std::vector<std::string> expected;
};

// Each row runs on a fresh Scenario holding only its one character, so nothing carries from row to
// row; SCOPED_TRACE puts the row's label on any failure.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    for (const Record& r : c.records) {
      scenario.deliver(r.at, c.entity,
                       {{"type", r.type}, {"triggerState", r.triggerState}, {"motionState", r.motionState}});
    }
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

// With no records, the whole 30 s run makes calls only on the first tick at 1 s: the four convoy
// hovers, Rio_1's path and both launchers' combat; Sen1 makes none.
TEST(Vantor45Programs, FirstTicksHoverTheConvoyStartRio1AndEnableTheLaunchers) {
  Scenario scenario;
  scenario.addAll({"Con1", "Con2", "Con3", "Con4", "Rio_1", "SA6_2L1", "SA6launch1", "Sen1"});
  const Trace trace = run(scenario, 30);
  std::vector<std::string> expected;
  for (const char* con : {"Con1", "Con2", "Con3", "Con4"}) expected.push_back(at(1, "Mhover", con));
  expected.push_back(path(1, "Rio_1", "RioPath", 180.0));
  expected.push_back(at(1, "TenableCombat", "SA6_2L1"));
  expected.push_back(at(1, "TenableCombat", "SA6launch1"));
  EXPECT_EQ(scripts(trace), expected);
}

TEST(Vantor45Programs, TheConvoyLeavesOnItsDelaysAndAHoverStateOvertakesAWaitingStart) {
  // Waits run tick by tick from the record: Con2's 4.0 s at 1.0 s intervals is the ticks at 4, 5,
  // 6 and 7, so its path comes at 7 and not at 7.5, and at 2.0 s intervals Con3's 8.0 s is the
  // ticks at 4, 6, 8 and 10. Con1 has no wait, and state 3 sends Con4 off at the record's own
  // time.
  runCases({
      {"Con1 sets off at once, and again on a second state 2",
       "Con1",
       1.0,
       {states(3.5, kEnded, 2), states(6.5, kEnded, 2), states(9.5, kEnded, 3)},
       20,
       {at(1, "Mhover", "Con1"), path(3.5, "Con1", "ConPath", 700.0), path(6.5, "Con1", "ConPath", 700.0),
        at(9.5, "Mhover", "Con1")}},
      {"Con2 after 4.0 s",
       "Con2",
       1.0,
       {states(3.5, kEnded, 2)},
       20,
       {at(1, "Mhover", "Con2"), at(3.5, "Mhover", "Con2"), path(7, "Con2", "ConPath", 700.0)}},
      {"Con3 after 8.0 s",
       "Con3",
       1.0,
       {states(3.5, kEnded, 2)},
       20,
       {at(1, "Mhover", "Con3"), at(3.5, "Mhover", "Con3"), path(11, "Con3", "ConPath", 700.0)}},
      {"Con4 after 12.0 s",
       "Con4",
       1.0,
       {states(3.5, kEnded, 2)},
       20,
       {at(1, "Mhover", "Con4"), at(3.5, "Mhover", "Con4"), path(15, "Con4", "ConPath", 700.0)}},
      {"Con3 at 2.0 s sets off on the fourth tick after its record",
       "Con3",
       2.0,
       {states(3.5, kEnded, 2)},
       20,
       {at(2, "Mhover", "Con3"), at(3.5, "Mhover", "Con3"), path(10, "Con3", "ConPath", 700.0)}},
      {"state 4 within Con3's wait: a hover, and it never sets off",
       "Con3",
       1.0,
       {states(3.5, kEnded, 2), states(9.5, kEnded, 4)},
       30,
       {at(1, "Mhover", "Con3"), at(3.5, "Mhover", "Con3"), at(9.5, "Mhover", "Con3")}},
      {"state 3 is Con1's hover but only a path state for the others",
       "Con4",
       1.0,
       {states(3.5, kEnded, 3)},
       10,
       {at(1, "Mhover", "Con4"), path(3.5, "Con4", "ConPath", 700.0)}},
  });
}

TEST(Vantor45Programs, LaunchersTurnCombatOffOnStateTwoAndIgnoreStatesTheyDoNotList) {
  // State 2 disables combat at the record's time and state 5 calls nothing; a state 2 record at
  // 0.5 s, before SA6_2L1's first tick, means that tick enables nothing.
  runCases({
      {"SA6launch1",
       "SA6launch1",
       1.0,
       {states(2.5, 2, kEnded), states(4.5, 5, kEnded)},
       10,
       {at(1, "TenableCombat", "SA6launch1"), at(2.5, "TdisableCombat", "SA6launch1")}},
      {"SA6_2L1 before its first tick",
       "SA6_2L1",
       1.0,
       {states(0.5, 2, kEnded)},
       10,
       {at(0.5, "TdisableCombat", "SA6_2L1")}},
  });
}

TEST(Vantor45Programs, Sen1LooksUpItsTwoSoundsAtAttachAndTheOthersLookUpNothing) {
  Scenario scenario;
  scenario.addAll({"Sen1", "Con1", "Rio_1"});
  // Running to 0 s leaves only the attach calls: Sen1 asks its interval and then looks up Ezrun14
  // and General_35 in that order, while Con1 and Rio_1 ask only their interval, which the host
  // answers with 1 when addAll gives none.
  const Trace trace = run(scenario, 0);
  const auto interval = [](std::string_view entity) {
    return callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf(entity))}) + " = 1";
  };
  EXPECT_EQ(
      trace.callsDuring("attach " + arg(idOf("Sen1"))),
      (std::vector<std::string>{
          interval("Sen1"), callText("Sim_Behavior_GetSoundId", {str("Ezrun14")}) + " = " + arg(soundIdOf("Ezrun14")),
          callText("Sim_Behavior_GetSoundId", {str("General_35")}) + " = " + arg(soundIdOf("General_35"))}));
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("Con1"))), std::vector<std::string>{interval("Con1")});
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("Rio_1"))), std::vector<std::string>{interval("Rio_1")});
}

TEST(Vantor45Programs, Sen1PlaysItsTwoMessagesFiveSecondsApartAtOnceOrTenSecondsOn) {
  // Sen1's waits also go by ticks: state 3 at 10.5 plays Ezrun14 at once and General_35 on the
  // fifth tick after, at 15, while state 2 waits ten ticks to 20. At 3.0 s the ticks fall at 12,
  // 15, 18 and 21, so the first message comes at 21 and the second two ticks later at 27.
  // Suspended at 11.5, the state 3 of 15.5 is held to the tick at 21 and replaces the wait.
  runCases({
      {"state 3: at once",
       "Sen1",
       1.0,
       {states(10.5, 3, kEnded)},
       30,
       {played(10.5, "Ezrun14"), played(15, "General_35")}},
      {"state 2: ten seconds on",
       "Sen1",
       1.0,
       {states(10.5, 2, kEnded)},
       30,
       {played(20, "Ezrun14"), played(25, "General_35")}},
      {"state 3 within state 2's wait replaces it: each message once",
       "Sen1",
       1.0,
       {states(10.5, 2, kEnded), states(14.5, 3, kEnded)},
       40,
       {played(14.5, "Ezrun14"), played(19, "General_35")}},
      {"at 3.0 s", "Sen1", 3.0, {states(10.5, 2, kEnded)}, 40, {played(21, "Ezrun14"), played(27, "General_35")}},
      {"suspended, the countdown stands and a new state waits for the first tick after the resume",
       "Sen1",
       1.0,
       {states(10.5, 2, kEnded), suspendAt(11.5), states(15.5, 3, kEnded), resumeAt(20.5)},
       40,
       {played(21, "Ezrun14"), played(26, "General_35")}},
  });
}

}  // namespace
}  // namespace vantor45_test
