// The trigger programs through the stand-in host: what each does at its
// first ticks and after a set-states record.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor53_test {
namespace {

// "<time> <call>" of every Sim_Script_ call.
std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

std::string at(double time, std::string_view function, const std::string& argument) {
  return arg(time) + " " + callText(function, {argument});
}
std::string play(double time, std::string_view sound) {
  return at(time, "Sim_Script_TplayMessage", arg(soundIdOf(sound)));
}

TEST(Vantor53Programs, AtTheFirstTicksOnlyTheOpeningAndTheHiddenSensorAct) {
  Scenario scenario;
  for (const char* entity : {"AudioTimer", "Roland4", "SA3L1", "SensorToReach", "SensorTofail", "dipun1",
                             "sensortoEnd", "sensorwpt3", "sensorwpt4"}) {
    scenario.add(entity);
  }
  const std::string reach = arg(idOf("SensorToReach"));
  EXPECT_EQ(scripts(run(scenario, 60)),
            (std::vector<std::string>{at(1, "Sim_Script_TvisibleOff", reach), play(1, "Plendis1"),
                                      at(2, "Sim_Script_TshieldOn", reach), play(31, "Plendis2")}));
}

// A state set at 10 s: by the event that sends it (its record arrives
// after that second's tick, as in a mission), or straight from the host.
struct SetState {
  const char* entity;
  int state;
  int event;  // the event fired at 10 s that sends the record; 0: the host sends it
  std::vector<std::pair<double, std::string>> calls;  // seconds after the record, and the call
};

TEST(Vantor53Programs, ASetStatesRecordStartsTheStateAtOnceAndItsDelaysFollow) {
  const SetState cases[] = {
      {"AudioTimer", 2, 2, {{0, "Plendis5"}, {8, "Plendis6"}, {29, "Plendis7"}, {39, "Plendis8"}, {49, "Plendis9"}}},
      {"AudioTimer", 7, 4, {{0, "Plendis10"}}},
      {"Roland4", 2, 6, {{0, "Sim_Script_TdisableCombat"}}},
      {"SA3L1", 2, 2, {{0, "Sim_Script_TdisableCombat"}}},
      {"SensorTofail", 2, 17, {{3, "Sim_Script_Texplode"}}},
      {"SensorTofail", 3, 0, {{0, "Sim_Script_Texplode"}}},
      {"sensortoEnd", 2, 18, {{0, "Ambrel25"}, {3, "Sim_Script_Texplode"}}},
      {"sensorwpt3", 2, 7, {{0, "Sim_Script_Texplode"}}},
      {"sensorwpt4", 2, 6, {{10, "Sim_Script_Texplode"}}},
      {"sensorwpt4", 3, 17, {{0, "Sim_Script_Texplode"}}},
  };
  for (const SetState& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " state " + std::to_string(c.state));
    Scenario scenario;
    scenario.addGlobal().add(c.entity);
    if (c.event != 0) {
      scenario.fire(10, c.event);
    } else {
      scenario.setStates(10, c.entity, c.state, kEnded);
    }
    std::vector<std::string> expected;
    for (const auto& [after, call] : c.calls) {
      expected.push_back(call.starts_with("Sim_") ? at(10 + after, call, arg(idOf(c.entity))) : play(10 + after, call));
    }
    EXPECT_EQ(scripts(run(scenario, 70)), expected);
  }
}

TEST(Vantor53Programs, TheLaunchMessageCutsTheNarratorsSeriesOff) {
  Scenario scenario;
  scenario.addGlobal().add("AudioTimer").fire(10, 2).fire(30, 4);
  EXPECT_EQ(scripts(run(scenario, 70)),
            (std::vector<std::string>{play(10, "Plendis5"), play(18, "Plendis6"), play(30, "Plendis10")}));
}

}  // namespace
}  // namespace vantor53_test
