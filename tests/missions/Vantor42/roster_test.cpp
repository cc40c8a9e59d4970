// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it and keeps ticking, and each handleEvent shape takes
// only the records it is for.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor42_test {
namespace {

// The type codes the delivered records carry; a tick is type 1.
constexpr int kCommand = 3, kSuspendRecord = 5, kResumeRecord = 6, kSetStates = 7, kFire = 4;

// The trace line for a tick delivered to id; the "> " prefix marks a line the host writes for a
// call into the module.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor42RosterInHost, EveryClassAnswersToItsNameAndKeepsTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  // The host asks for a character interface 36 times in all during this run.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 36u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    // Each entity is asked for under its own name with "Character" appended, and answers 1.
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char* character;
  bool accepted;
};

TEST(Vantor42RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  // Hyphens and spaces are dropped before matching, but letter case and underscores count, names
  // outside the roster fail, and only the Character suffix is accepted.
  const NameCase cases[] = {
      {"Mi24_1Character", true},       {"Mi-24_1Character", true},  // the hyphen goes
      {"Mi24 _1Character", true},      {"MI24_1Character", false},  // case counts
      {"Mi241Character", false},       {"Autu Audio Play Character", true}, {"AutoAudioPlayCharacter", false},
      {"MiG29_2Character", true},      {"Mig29_2Character", false},         {"Suhoi_1Character", true},
      {"Sukhoi_1Character", false},    {"SensorTransportCharacter", true},  {"Truck9Character", false},
      {"Truck8MotionBehavior", false}, {"EyecontactEventBehavior", false},  {"GlobalCharacter", true},
  };
  Scenario scenario;
  // Ids run from 900 in case order; the check loop starts again at 900 so it recomputes the same
  // ids.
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

// The calls made for one delivered record, for each shape.
struct RecordCase {
  const char* label;
  const char* entity;
  nlohmann::json record;
  std::vector<std::string> expected;  // calls, with "#" for the entity's id
};

std::vector<std::string> withId(const std::vector<std::string>& calls, int id) {
  std::vector<std::string> out;
  for (std::string call : calls) {
    // Replaces every '#', searching again from the start after each replacement; the decimal id
    // contains no '#', so the loop ends.
    for (std::size_t at = call.find('#'); at != std::string::npos; at = call.find('#')) {
      call.replace(at, 1, std::to_string(id));
    }
    out.push_back(call);
  }
  return out;
}

TEST(Vantor42RosterInHost, EachShapeTakesOnlyItsOwnRecords) {
  // A library character answers a command with two formation-position queries, both answered 0,
  // and then SetEndCycle.
  const std::vector<std::string> casUpdate = {"Sim_Conditions_GetMyFormationPosition(#) = 0",
                                              "Sim_Conditions_GetMyFormationPosition(#) = 0",
                                              "Sim_Behavior_SetEndCycle(#)"};
  const RecordCase cases[] = {
      // A library character: the command and one update, no reschedule; the
      // program records mean nothing to it.
      {"library: command", "F15_1", {{"type", kCommand}, {"command", 11}}, casUpdate},
      {"library: set states", "F15_2", {{"type", kSetStates}, {"triggerState", 1}, {"motionState", 1}}, {}},
      {"library: suspend", "Transport1", {{"type", kSuspendRecord}}, {}},
      {"library: resume", "Transport2", {{"type", kResumeRecord}}, {}},
      {"library: fire", "MiG29_1", {{"type", kFire}, {"eventIndex", 1}}, {}},
      // A trigger character reads only the trigger state.
      {"trigger: command", "SensorTurn1", {{"type", kCommand}, {"command", 11}}, {}},
      {"trigger: fire", "SensorTurn1", {{"type", kFire}, {"eventIndex", 4}}, {}},
      {"trigger: state 3",
       "SensorTurn1",
       {{"type", kSetStates}, {"triggerState", 3}, {"motionState", 2}},
       {"Sim_Script_Texplode(#)"}},
      {"trigger: motion state only", "SensorTurn2", {{"type", kSetStates}, {"motionState", 3}}, {}},
      {"trigger: suspend", "AutuAudioPlay", {{"type", kSuspendRecord}}, {}},
      // A motion character reads only the motion state and sleeps when suspended.
      {"motion: command", "Truck1", {{"type", kCommand}, {"command", 11}}, {}},
      {"motion: state 3",
       "Truck1",
       {{"type", kSetStates}, {"triggerState", 2}, {"motionState", 3}},
       {"Sim_Script_MtrackPath(#, \"Varnesk_5_1\", 1, 0, 0, 0, 700)"}},
      {"motion: trigger state only", "Truck2", {{"type", kSetStates}, {"triggerState", 2}}, {}},
      {"motion: suspend", "Mi24_2", {{"type", kSuspendRecord}}, {"Sim_Script_Sleep(#)"}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 2);
    const int id = idOf(c.entity);
    // Fields the record omits take the host's defaults: states -2, command 0, event index -1, type
    // 0.
    const auto field = [&](const char* name, int otherwise) { return std::to_string(c.record.value(name, otherwise)); };
    // The record's fields in the host's order {triggerState, motionState, command, eventIndex,
    // type}, so the line matches the delivery as the trace shows it.
    const std::string delivered = "handleEvent " + std::to_string(id) + " {" + field("triggerState", -2) + "," +
                                  field("motionState", -2) + "," + field("command", 0) + "," + field("eventIndex", -1) +
                                  "," + field("type", 0) + "}";
    // Only the calls made while this one record is handled at 1.5 are compared, so the ticks' own
    // calls do not count.
    EXPECT_EQ(trace.callsDuring(delivered, 1.5), withId(c.expected, id));
  }
}

TEST(Vantor42RosterInHost, ASuspendedMotionProgramSleepsKeepsItsTimeAndWakesOnResume) {
  Scenario scenario;
  scenario.add("Mi24_2");  // hovers at 1, takes its path 8 s later
  // Sleep and WakeUp come at the delivery times themselves, 2.5 and 5.5, not on ticks.
  scenario.deliver(2.5, "Mi24_2", {{"type", kSuspendRecord}}).deliver(5.5, "Mi24_2", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 20);
  const std::string own = arg(idOf("Mi24_2"));
  std::vector<std::string> scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  // Ticks 3 to 5 count nothing down, so the path comes three ticks late.
  EXPECT_EQ(scripts,
            (std::vector<std::string>{
                "1 " + callText("Sim_Script_Mhover", {own}),
                "2.5 " + callText("Sim_Script_Sleep", {own}),
                "5.5 " + callText("Sim_Script_WakeUp", {own}),
                "12 " + callText("Sim_Script_MtrackPath", {own, str("Varnesk_2_2"), "1", "0", "0", "0", "730"}),
            }));
}

}  // namespace
}  // namespace vantor42_test
