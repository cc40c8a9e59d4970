// The trigger programs through the stand-in host: the sixteen sites that
// switch their sensors off and the two opening messages. Only the
// Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor24_test {
namespace {

using Calls = std::vector<std::string>;

// The message call carries the sound's id from the test's own sound table.
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// The sensor-off call carries the entity's own id.
std::string sensorOff(std::string_view entity) { return callText("Sim_Script_TsensorOff", {arg(idOf(entity))}); }

// One program scenario: the entity, its call interval, timed state changes, timed records by type,
// the run length, and the exact Sim_Script_ calls expected.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> states;   // set at those times
  std::vector<std::pair<double, int>> records;  // records of that type at those times
  double until;
  Calls calls;
};

// Builds a scenario holding only this entity, applies the state changes and records, and compares
// the script calls of the run.
void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.states) scenario.setStates(time, c.entity, state, kEnded);
  for (const auto& [time, type] : c.records) scenario.deliver(time, c.entity, {{"type", type}});
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

TEST(Vantor24Programs, EveryProgram) {
  const Case cases[] = {
      {"messages at 1.0 s: ticks 7 and 10",
       "sen1",
       1.0,
       {},
       {},
       30,
       {at(7, message("Halvane1")), at(10, message("Halvane18"))}},
      {"messages at 2.0 s: ticks 4 and 6",
       "sen1",
       2.0,
       {},
       {},
       30,
       {at(8, message("Halvane1")), at(12, message("Halvane18"))}},
      {"messages held by a suspend record for 3 ticks",
       "sen1",
       1.0,
       {},
       {{3.5, 5}, {6.5, 6}},
       30,
       {at(10, message("Halvane1")), at(13, message("Halvane18"))}},
      {"messages: state 4 plays the second at once", "sen1", 1.0, {{2.5, 4}}, {}, 30, {at(2.5, message("Halvane18"))}},
      {"sensors off once, at the first tick", "ZSF3", 1.0, {}, {}, 10, {at(1, sensorOff("ZSF3"))}},
      {"state 1 switches them off again at once",
       "AA57",
       1.0,
       {{4.5, 1}},
       {},
       10,
       {at(1, sensorOff("AA57")), at(4.5, sensorOff("AA57"))}},
      {"-2 ends the program, 3 leaves it idle", "AAA2", 1.0, {{0.5, kEnded}, {4.5, 3}}, {}, 10, {}},
  };
  // Each case gets a fresh scenario through check.
  for (const Case& c : cases) check(c);
}

// All sixteen sites run together. Each switches its own sensors off at 1 only, in the order of
// kSensorOff, and nothing follows up to 20 s.
TEST(Vantor24Programs, EachSensorOffSiteSwitchesItsOwnSensorsOffOnceAtItsFirstTick) {
  Scenario scenario;
  scenario.addAll(kSensorOff);
  Calls expected;
  for (const std::string& entity : kSensorOff) expected.push_back(at(1, sensorOff(entity)));
  EXPECT_EQ(scripts(run(scenario, 20)), expected);
}

}  // namespace
}  // namespace vantor24_test
