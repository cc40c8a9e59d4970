// The trigger programs through the stand-in host, one test per table over
// the members that share it. Program calls are read by their function and
// the member's own entity id; radio messages by their sound id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor15_test {
namespace {

std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string designation(std::string_view entity) {
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), "1"});
}

// "<time> <call>" of every Sim_Script_ call whose first argument is the entity's id.
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0) continue;
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')') calls.push_back(arg(line.time) + " " + line.text);
  }
  return calls;
}

std::string at(double time, const std::string& call) { return arg(time) + " " + call; }

TEST(Vantor15Programs, SensorsHideOnTheirFirstTickAndDoNothingMore) {
  const std::vector<std::string> hiding = join({kHideSensors, {"BridgeSens", "SamSensor"}});
  Scenario scenario;
  for (const std::string& sensor : hiding) scenario.add(sensor, 2.0);
  const Trace trace = run(scenario, 20);
  for (const std::string& sensor : hiding) {
    EXPECT_EQ(scriptsOf(trace, sensor), std::vector<std::string>{at(2, own("Sim_Script_TvisibleOff", sensor))})
        << sensor;
  }
}

struct FireCase {
  const char* entity;
  double interval;
  std::vector<double> sensorOff;  // within 100 s
};

TEST(Vantor15Programs, FiresHideThenSwitchTheirSensorOffEveryFortySecondsCountedInWholeTicks) {
  const FireCase cases[] = {
      // Ticks 1, 3, then every 40 ticks.
      {"Fire01", 1.0, {3, 43, 83}},
      {"Fire02", 1.0, {3, 43, 83}},
      {"Fire03", 1.0, {3, 43, 83}},
      {"Fire04", 1.0, {3, 43, 83}},
      // The 2.0 s wait ends on tick 2; the 40.0 s wait needs 14 ticks of 3.0 s.
      {"Fire01", 3.0, {6, 48, 90}},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, 100);
    std::vector<std::string> expected = {at(c.interval, own("Sim_Script_TvisibleOff", c.entity))};
    for (double t : c.sensorOff) expected.push_back(at(t, own("Sim_Script_TsensorOff", c.entity)));
    EXPECT_EQ(scriptsOf(trace, c.entity), expected);
  }
}

TEST(Vantor15Programs, StateThreeBlowsAFireUpAtOnceAndAStateWithoutARowLeavesAProgramIdle) {
  Scenario scenario;
  scenario.addAll({"Fire02", "Fire03", "Sa_2 launcher_031"});
  // Midway through the 40 s wait.
  scenario.setStates(20.5, "Fire02", 3, kEnded);
  // 4 has no row: idle until a record brings back state 2, which runs at once.
  scenario.setStates(20.5, "Fire03", 4, kEnded).setStates(50.5, "Fire03", 2, kEnded);
  scenario.setStates(20.5, "Sa_2 launcher_031", 3, kEnded);
  const Trace trace = run(scenario, 100);
  EXPECT_EQ(scriptsOf(trace, "Fire02"), (std::vector<std::string>{at(1, own("Sim_Script_TvisibleOff", "Fire02")),
                                                                  at(3, own("Sim_Script_TsensorOff", "Fire02")),
                                                                  at(20.5, own("Sim_Script_Texplode", "Fire02"))}));
  EXPECT_EQ(scriptsOf(trace, "Fire03"),
            (std::vector<std::string>{
                at(1, own("Sim_Script_TvisibleOff", "Fire03")), at(3, own("Sim_Script_TsensorOff", "Fire03")),
                at(50.5, own("Sim_Script_TsensorOff", "Fire03")), at(90, own("Sim_Script_TsensorOff", "Fire03"))}));
  EXPECT_EQ(trace.count(own("Sim_Script_TdisableCombat", "Sa_2 launcher_031")), 0u);
}

TEST(Vantor15Programs, BridgeSpansAreDesignatedThirtySecondsAfterStateTwoTheWestSpanAfterTwoMessages) {
  Scenario scenario;
  scenario.addAll({"Bridge_p_velmar_e", "Bridge_p_velmar_w"});
  scenario.setStates(5.5, "Bridge_p_velmar_e", 2, kEnded).setStates(5.5, "Bridge_p_velmar_w", 2, kEnded);
  const Trace trace = run(scenario, 60);
  // State 2 runs within the record; its 30 s are the ticks 6 to 35.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_", "Sim_Actions_SetDesignation("}),
            (std::vector<std::string>{at(35, designation("Bridge_p_velmar_e")), at(35, message("Grodde16")),
                                      at(39, message("Grodde17")), at(40, designation("Bridge_p_velmar_w"))}));
}

TEST(Vantor15Programs, MessageProgramsPlayByTheirCountdowns) {
  Scenario scenario;
  scenario.addAll({"BridgeSens", "SamSensor"}).add("Austin_1");
  scenario.setStates(5.5, "BridgeSens", 2, kEnded).setStates(5.5, "SamSensor", 3, kEnded);
  // SamSensor's state 2 only ends the program.
  scenario.setStates(20.5, "SamSensor", 2, kEnded);
  const Trace trace = run(scenario, 40);
  const std::vector<std::string> messages = [&] {
    std::vector<std::string> found;
    for (const Line& line : trace.filter({"Sim_Script_TplayMessage("})) found.push_back(at(line.time, line.text));
    return found;
  }();
  // Austin_1's on its second tick, once.
  EXPECT_EQ(messages, (std::vector<std::string>{at(2, message("Grodde4")), at(6, message("General_38")),
                                                at(8, message("Grodde18")), at(11, message("Grodde21"))}));
}

}  // namespace
}  // namespace vantor15_test
