// The roster through the stand-in host: every class answers to its name,
// passive ones drop their first tick, and records reach only the members
// that each handleEvent shape names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor28_test {
namespace {

// The host's own line for the periodic tick of character id, used to look up its tick times.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// The calls of a run without the host's own lines.
std::vector<std::string> callsOf(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.lines) {
    // Host lines start with "> ", and everything else is a call. Each call is stamped with its
    // time so that two runs compare call for call.
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

TEST(Vantor28RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  // GlobalCharacter, the 45 roster entities and the three extra names below make up the 49
  // interface requests.
  scenario.addGlobal().addAll(kInitOrder);
  // The expected answers: spellings with '-', a space or parentheses are still handed a class,
  // while the lower-case one is refused, so case still matters.
  scenario.addAs("Mi-241 Character", 900).addAs("mi241Character", 901).addAs("T-55(6)Character", 902);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 49u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Mi-241 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"mi241Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"T-55(6)Character\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A run to 3.5 gives ticks at 1, 2 and 3. A passive character is ticked once, at 1, and never
    // again, and that one tick makes no calls.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

TEST(Vantor28RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const nlohmann::json command = {{"type", runtime::kEventCommand}, {"command", 17}};
  // Each case sends a record to an entity with no part that takes it: passive T555 and OsaBoat2,
  // helicopter Mi242 without a library, AAA502 with a library but no trigger, and SU221 with a
  // library but no programs.
  const Case cases[] = {
      {"Mi242", command},
      {"T555", command},
      {"OsaBoat2", {{"type", runtime::kEventSetStates}, {"motionState", 2}}},
      {"AAA502", {{"type", runtime::kEventSetStates}, {"triggerState", 2}}},
      {"SU221", {{"type", runtime::kEventSuspend}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 8);
    // No call may answer the record at 1.5.
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    Scenario plain;
    plain.add(c.entity);
    // The whole run, host lines aside, must match the same entity run without the record, so the
    // record leaves no later trace either.
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 8)));
  }
}

TEST(Vantor28RosterInHost, TheFirstSitesCommandReachesItsAaaBehaviourAndItsOtherRecordsItsTrigger) {
  struct Case {
    const char* label;
    std::vector<std::pair<double, nlohmann::json>> records;
    std::vector<double> message;  // times of "Skaldren4"
  };
  const Case cases[] = {
      // Command 17 enables combat, and the opening message keeps its tick.
      {"command", {{1.5, {{"type", runtime::kEventCommand}, {"command", 17}}}}, {3}},
      // The trigger alone is suspended for two ticks.
      {"suspend", {{1.5, {{"type", runtime::kEventSuspend}}}, {3.5, {{"type", runtime::kEventResume}}}}, {5}},
      {"trigger 2", {{1.5, {{"type", runtime::kEventSetStates}, {"triggerState", 2}}}}, {1.5}},
      {"trigger -2", {{1.5, {{"type", runtime::kEventSetStates}, {"motionState", 2}}}}, {}},
  };
  const std::string enable = callText("Sim_Script_TenableCombat", {arg(idOf("AAA501"))});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("AAA501");
    for (const auto& [time, record] : c.records) scenario.deliver(time, "AAA501", record);
    // Worked times: suspended at 1.5 and resumed at 3.5, the trigger misses its ticks at 2 and 3,
    // so the message moves from 3 to 5. Trigger state 2 plays it at once, at 1.5. In the command
    // case the site behaviour also runs at 1.5 for the record, besides the ticks at 1 to 8.
    const Trace trace = run(scenario, 8);
    EXPECT_EQ(trace.timesOf(message("Skaldren4")), c.message);
    // Command 17 is the only record expected to call the combat enable, and it does so at its own
    // time, 1.5.
    EXPECT_EQ(trace.timesOf(enable),
              (std::string(c.label) == "command" ? std::vector<double>{1.5} : std::vector<double>{}));
    // The site behaviour runs on every tick, also while the trigger is suspended.
    EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf("AAA501"))})),
              (std::string(c.label) == "command" ? std::vector<double>{1, 1.5, 2, 3, 4, 5, 6, 7, 8}
                                                 : std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
}

}  // namespace
}  // namespace vantor28_test
