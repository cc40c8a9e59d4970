// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it and keeps ticking, and each of the four
// handleEvent shapes takes only the records it is for, in member order.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor48_test {
namespace {

// These are the record type values the JSON records given to deliver carry.
constexpr int kCommand = 3, kSuspendRecord = 5, kResumeRecord = 6, kSetStates = 7;

// Lines starting with ">" are the host's own operations on the module, and callsAt leaves them
// out.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor48RosterInHost, EveryClassAnswersToItsNameAndKeepsTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  // The total of 39 is GlobalCharacter's one query plus exactly one for each kInitOrder entity,
  // checked below.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 39u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // Every entity ticks once each second: at 1, 2 and 3 within 3.5 s.
    EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char* character;
  bool accepted;
};

// Normalisation drops '-' and blanks, so "MI-24_1" and "MI 8_6" are accepted. It keeps '_', so
// "Mig_8" is rejected while "Mig8" is accepted. Case must match, unknown numbers are rejected, and
// behaviour names are not character names.
TEST(Vantor48RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  const NameCase cases[] = {
      {"MI24_1Character", true}, {"MI-24_1Character", true},       {"Mi24_1Character", false},
      {"MI8_6Character", true},  {"MI 8_6Character", true},        {"MI8_7Character", false},
      {"Mig8Character", true},   {"Mig_8Character", false},        {"Mig_7Character", false},
      {"Sen_1Character", true},  {"Sen1Character", false},         {"SenCC2Character", true},
      {"SenC2Character", false}, {"Tanker_1Character", true},      {"CruiseMotionBehavior", false},
      {"GlobalCharacter", true}, {"MI24_desEventBehavior", false},
  };
  Scenario scenario;
  // Ids from 900 are handed out in the same order in both loops, so each name meets its own id
  // again below.
  int id = 900;
  for (const NameCase& c : cases) scenario.addAs(c.character, id++);
  const Trace trace = run(scenario, 0);
  id = 900;
  for (const NameCase& c : cases) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id++) + " \"" + c.character +
                          "\" = " + (c.accepted ? "1" : "0")),
              1u)
        << c.character;
  }
}

// The calls of the host operation on that entity at that time, less the
// error queries, with the entity's id written "#".
std::vector<std::string> callsAt(const Trace& trace, double time, int id) {
  std::vector<std::string> calls;
  for (const Line& line : trace.lines) {
    // Times are compared exactly. Records delivered at 1.5 fall between whole-second ticks, so
    // only that record's handling is kept.
    if (line.time != time || line.entity != id || line.text.starts_with(">") ||
        line.text.starts_with("Sim_Conditions_GetLastBehaviorApiError")) {
      continue;
    }
    std::string text = line.text;
    const std::string own = std::to_string(id);
    // The id is replaced only where it is a whole first argument, followed by ',' or ')'. With id
    // 12, "(12, 3)" becomes "(#, 3)", but "(123)" is left alone. The search resumes one byte
    // further on, since the text has changed.
    for (std::size_t at = text.find("(" + own); at != std::string::npos; at = text.find("(" + own, at + 1)) {
      if (text.compare(at + 1 + own.size(), 1, ",") == 0 || text.compare(at + 1 + own.size(), 1, ")") == 0) {
        text.replace(at + 1, own.size(), "#");
      }
    }
    calls.push_back(text);
  }
  return calls;
}

struct RecordCase {
  const char* label;
  const char* entity;
  nlohmann::json record;
  std::vector<std::string> expected;
};

TEST(Vantor48RosterInHost, EachShapeTakesOnlyItsOwnRecordsInMemberOrder) {
  // TankBehavior's second update: engaged since its first, it asks the range
  // and whether the target is down, and ends the cycle.
  const std::vector<std::string> tank = {"Sim_BConditions_TargetRange(#) = 0", "Sim_BConditions_TargetDestroyed(#) = 0",
                                         "Sim_Behavior_SetEndCycle(#)"};
  // Classes holding a library and a motion program read only the motion state from set-states
  // records. A trigger state alone ends the motion program. The command goes to the library, and
  // suspend and resume sleep and wake the motion program. With a trigger program added, both
  // states are handled, trigger first. Library-only classes ignore set-states and suspend records,
  // and trigger-only classes ignore commands.
  const RecordCase cases[] = {
      {"library+motion: command updates TankBehavior once", "MI24_3", {{"type", kCommand}, {"command", 9}}, tank},
      {"library+motion: only the motion state is read",
       "MI8_2",
       {{"type", kSetStates}, {"triggerState", 5}, {"motionState", 2}},
       {"Sim_Script_MtrackPath(#, \"EastPath\", 1, 0, 0, 0, 400)"}},
      {"library+motion: a trigger state alone ends the motion program",
       "MI8_2",
       {{"type", kSetStates}, {"triggerState", 2}},
       {}},
      {"library+motion: suspend sleeps the motion program",
       "MI24_6",
       {{"type", kSuspendRecord}},
       {"Sim_Script_Sleep(#)"}},
      {"library+trigger+motion: both states, trigger first",
       "Cruise",
       {{"type", kSetStates}, {"triggerState", 2}, {"motionState", 1}},
       {"Sim_Script_Texplode(#)", "Sim_Script_MtrackPath(#, \"CPath\", 1, 0, 0, 0, 700)"}},
      {"library+trigger+motion: resume wakes the motion program",
       "C2",
       {{"type", kResumeRecord}},
       {"Sim_Script_WakeUp(#)"}},
      {"library+trigger+motion: suspend", "C2", {{"type", kSuspendRecord}}, {"Sim_Script_Sleep(#)"}},
      {"library+trigger+motion: command", "C2", {{"type", kCommand}, {"command", 9}}, tank},
      {"library: set states ignored", "Mig_3", {{"type", kSetStates}, {"triggerState", 1}, {"motionState", 1}}, {}},
      {"library: suspend ignored", "Tanker_1", {{"type", kSuspendRecord}}, {}},
      {"trigger: command ignored", "Sen_1", {{"type", kCommand}, {"command", 9}}, {}},
      {"trigger: state 5",
       "Sen_1",
       {{"type", kSetStates}, {"triggerState", 5}, {"motionState", 1}},
       {"Sim_Script_Texplode(#)"}},
      {"trigger: command ignored by HQ2", "HQ2", {{"type", kCommand}, {"command", 9}}, {}},
      {"trigger: command ignored by SenCC2", "SenCC2", {{"type", kCommand}, {"command", 9}}, {}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // The record arrives at 1.5, between ticks 1 and 2, so the calls at 1.5 are its own. For
    // TankBehavior, this is its second update.
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 2);
    EXPECT_EQ(callsAt(trace, 1.5, idOf(c.entity)), c.expected);
  }
}

TEST(Vantor48RosterInHost, ASuspendedHelicopterSleepsWhileItsTankBehaviourKeepsRunning) {
  Scenario scenario;
  scenario.add("MI24_1");
  // Ticks 3, 4 and 5 fall between the suspend at 2.5 and the resume at 5.5.
  scenario.deliver(2.5, "MI24_1", {{"type", kSuspendRecord}}).deliver(5.5, "MI24_1", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 190);
  const std::string own = arg(idOf("MI24_1"));
  std::vector<std::string> scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  // Ticks 3 to 5 count nothing down, so the path comes three ticks late.
  EXPECT_EQ(scripts, (std::vector<std::string>{
                         "1 " + callText("Sim_Script_Mhover", {own}),
                         "2.5 " + callText("Sim_Script_Sleep", {own}),
                         "5.5 " + callText("Sim_Script_WakeUp", {own}),
                         "184 " + callText("Sim_Script_MtrackPath", {own, str("NorthPath"), "1", "0", "0", "0", "380"}),
                     }));
  // TankBehavior asks the range once on each of the 190 ticks, including the suspended ones.
  EXPECT_EQ(trace.timesOf(callText("Sim_BConditions_TargetRange", {own})).size(), 190u);
  // On every tick TankBehavior runs before the motion program.
  const std::vector<std::string> first = trace.callsDuring("handleEvent " + own + " {-2,-2,0,-1,1}");
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first.front(), callText("Sim_BActions_NextGroundTarget", {own}));
  EXPECT_EQ(first[first.size() - 2], callText("Sim_Script_Mhover", {own}));
}

}  // namespace
}  // namespace vantor48_test
