// The trigger programs through the stand-in host: the timed messages and the
// closing one, the AAA objects' sensors and explosion, the hidden markers,
// the runway object and the launchers. Only the Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor23_test {
namespace {

using Calls = std::vector<std::string>;

std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// A call whose only argument is the entity's own id.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

// Each state pair becomes a trigger state set at that time, with motion kEnded.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> states;  // set at those times
  double until;
  Calls calls;
};

// Only this one entity is added, at its call interval, and only its Sim_Script_ calls up to until
// are compared.
void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.states) scenario.setStates(time, c.entity, state, kEnded);
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

Calls sensorOffs(std::string_view entity, std::vector<double> times) {
  Calls calls;
  for (double time : times) calls.push_back(at(time, own("Sim_Script_TsensorOff", entity)));
  return calls;
}

// At 1 s ticks the messages fall at 6, 36, 106, 171 and 221. State 7 during them plays General_47
// two ticks later and drops the rest; after them it plays General_47 at 232. The AAA object turns
// its sensor off at 21 and then every 60 s, and state 3 explodes it at once.
TEST(Vantor23Programs, EachProgramAtOneSecondTicks) {
  const Case cases[] = {
      {"messages",
       "PlaySound",
       1.0,
       {},
       300,
       {at(6, message("Venmore1")), at(36, message("Venmore4")), at(106, message("Venmore7")),
        at(171, message("Venmore8")), at(221, message("Venmore9"))}},
      {"state 7 while the messages run: General_47 two ticks later and nothing else",
       "PlaySound",
       1.0,
       {{50.5, 7}},
       300,
       {at(6, message("Venmore1")), at(36, message("Venmore4")), at(52, message("General_47"))}},
      {"state 7 after the messages have ended restarts the program",
       "PlaySound",
       1.0,
       {{230.5, 7}},
       240,
       {at(6, message("Venmore1")), at(36, message("Venmore4")), at(106, message("Venmore7")),
        at(171, message("Venmore8")), at(221, message("Venmore9")), at(232, message("General_47"))}},
      {"AAA object", "AAA6", 1.0, {}, 145, sensorOffs("AAA6", {21, 81, 141})},
      {"AAA object blown up while it waits: no further sensor calls",
       "AAA7",
       1.0,
       {{30.5, 3}},
       145,
       {at(21, own("Sim_Script_TsensorOff", "AAA7")), at(30.5, own("Sim_Script_Texplode", "AAA7"))}},
      {"hidden marker", "Sensor1", 1.0, {}, 10, {at(1, own("Sim_Script_TvisibleOff", "Sensor1"))}},
      {"hidden marker", "Sensor2", 1.0, {}, 10, {at(1, own("Sim_Script_TvisibleOff", "Sensor2"))}},
      {"hidden marker", "SensorTower", 1.0, {}, 10, {at(1, own("Sim_Script_TvisibleOff", "SensorTower"))}},
      {"runway object alone does nothing", "RunwayDum", 1.0, {}, 10, {}},
      {"runway object: state 2 after its end explodes at once",
       "RunwayDum",
       1.0,
       {{3.5, 2}},
       10,
       {at(3.5, own("Sim_Script_Texplode", "RunwayDum"))}},
      {"runway object: state 5 has no row and stays idle", "RunwayDum", 1.0, {{3.5, 5}}, 10, {}},
      {"runway object: -2 ends it, a listed state restarts it",
       "RunwayDum",
       1.0,
       {{2.5, kEnded}, {3.5, 2}},
       10,
       {at(3.5, own("Sim_Script_Texplode", "RunwayDum"))}},
      {"launcher: state 2 takes it out of combat",
       "Sa_1Launcher1",
       1.0,
       {{2.5, 2}},
       5,
       {at(2.5, own("Sim_Script_TdisableCombat", "Sa_1Launcher1"))}},
  };
  for (const Case& c : cases) check(c);
}

// At 1.5 s a tick the 20 s wait runs out on the 14th tick after the first
// (0.5 s left after 13), and each 60 s wait after 40 ticks.
TEST(Vantor23Programs, AAAObjectAtAnotherCallInterval) {
  check({"AAA object at 1.5 s", "AAA8", 1.5, {}, 130, sensorOffs("AAA8", {1.5 * 15, 1.5 * 55})});
  // The messages land on the 5th and 25th ticks, at 7.5 and 37.5, and nothing else falls before
  // 60.
  check({"messages at 1.5 s", "PlaySound", 1.5, {}, 60,
         {at(1.5 * 5, message("Venmore1")), at(1.5 * 25, message("Venmore4"))}});
}

}  // namespace
}  // namespace vantor23_test
