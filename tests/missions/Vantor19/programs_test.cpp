// The trigger and motion programs through the stand-in host: the
// helicopters' paths, Sen1's and Sen2's messages and the hidden and
// exploding sensors, at call intervals 1.0 and 3.0 and after set-states
// records. Only the Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor19_test {
namespace {

using Calls = std::vector<std::string>;

// Runs one Vantor19 program character at a time and compares only its Sim_Script_ calls with a
// list built by the helpers here. check() adds the entity at the case's call interval and sends
// each trigger state with motion ended, each motion state with trigger ended, and each typed
// record. It then runs until the case's end time. The waits behind the expected times behave as
// seconds rounded up to whole ticks: at 3.0 s, 400 s is 134 ticks (tick 1 to 135, at 405) and 4 s
// is 2 ticks.
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
// The track-path call takes the constant arguments 1, 0, 0, 0, with the path's duration in seconds
// last.
std::string path(std::string_view entity, std::string_view name, double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}
std::string hover(std::string_view entity) { return own("Sim_Script_Mhover", entity); }
std::string hidden(std::string_view entity) { return own("Sim_Script_TvisibleOff", entity); }
std::string explodes(std::string_view entity) { return own("Sim_Script_Texplode", entity); }

// One scripted run: the entity, its call interval, the set-states and typed records with their
// times, the end time, and the Sim_Script_ calls expected with their times.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> triggerStates;  // set at those times
  std::vector<std::pair<double, int>> motionStates;
  // In the cases below, a record of type 5 puts the program to sleep and one of type 6 wakes it.
  std::vector<std::pair<double, int>> records;  // records of that type at those times
  double until;
  Calls calls;
};

void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.triggerStates) scenario.setStates(time, c.entity, state, kEnded);
  for (const auto& [time, state] : c.motionStates) scenario.setStates(time, c.entity, kEnded, state);
  for (const auto& [time, type] : c.records) scenario.deliver(time, c.entity, {{"type", type}});
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

// At 1.0 s, Heli1 hovers on its first tick, takes HeliPath 400 ticks later and H1P 600 ticks after
// that; Heli2 and Heli3 hover again at 401 and wait 2 and 4 more ticks before HeliPath.
TEST(Vantor19Programs, Helicopters) {
  const Case cases[] = {
      {"Heli1 at 1.0 s: ticks 1, 401, 1001",
       "Heli1",
       1.0,
       {},
       {},
       {},
       1500,
       {at(1, hover("Heli1")), at(401, path("Heli1", "HeliPath", 600)), at(1001, path("Heli1", "H1P", 10))}},
      {"Heli1 at 3.0 s: ticks 1, 135, 335",
       "Heli1",
       3.0,
       {},
       {},
       {},
       1500,
       {at(3, hover("Heli1")), at(405, path("Heli1", "HeliPath", 600)), at(1005, path("Heli1", "H1P", 10))}},
      {"Heli2 at 1.0 s: ticks 1, 401, 403, 1003",
       "Heli2",
       1.0,
       {},
       {},
       {},
       1500,
       {at(1, hover("Heli2")), at(401, hover("Heli2")), at(403, path("Heli2", "HeliPath", 600)),
        at(1003, path("Heli2", "H2P", 10))}},
      {"Heli3 at 1.0 s: ticks 1, 401, 405, 1005",
       "Heli3",
       1.0,
       {},
       {},
       {},
       1500,
       {at(1, hover("Heli3")), at(401, hover("Heli3")), at(405, path("Heli3", "HeliPath", 600)),
        at(1005, path("Heli3", "H3P", 10))}},
      {"Heli3 at 3.0 s: ticks 1, 135, 137, 337",
       "Heli3",
       3.0,
       {},
       {},
       {},
       1500,
       {at(3, hover("Heli3")), at(405, hover("Heli3")), at(411, path("Heli3", "HeliPath", 600)),
        at(1011, path("Heli3", "H3P", 10))}},
      {"motion state 2 to Heli1 takes HeliPath at once",
       "Heli1",
       1.0,
       {},
       {{5.5, 2}},
       {},
       700,
       {at(1, hover("Heli1")), at(5.5, path("Heli1", "HeliPath", 600)), at(605, path("Heli1", "H1P", 10))}},
      {"motion state 2 to Heli2 in its state 4: hover at once, HeliPath 2 ticks later",
       "Heli2",
       1.0,
       {},
       {{500.5, 2}},
       {},
       1200,
       {at(1, hover("Heli2")), at(401, hover("Heli2")), at(403, path("Heli2", "HeliPath", 600)),
        at(500.5, hover("Heli2")), at(502, path("Heli2", "HeliPath", 600)), at(1102, path("Heli2", "H2P", 10))}},
      {"motion state 2 to Heli3 after its end: HeliPath 4 ticks later",
       "Heli3",
       1.0,
       {},
       {{1100.5, 2}},
       {},
       1110,
       {at(1, hover("Heli3")), at(401, hover("Heli3")), at(405, path("Heli3", "HeliPath", 600)),
        at(1005, path("Heli3", "H3P", 10)), at(1100.5, hover("Heli3")), at(1104, path("Heli3", "HeliPath", 600))}},
      {"a trigger state leaves the motion program ended; a suspend record sleeps, a resume wakes",
       "Heli1",
       1.0,
       {{2.5, 2}},
       {},
       {{3.5, 5}, {4.5, 6}},
       6,
       {at(1, hover("Heli1")), at(3.5, own("Sim_Script_Sleep", "Heli1")), at(4.5, own("Sim_Script_WakeUp", "Heli1"))}},
  };
  for (const Case& c : cases) check(c);
}

// Each sensor class maps trigger states differently: Sen1 answers 3, 4, 1 and 2, a hiding sensor
// only 1, a mid-runway sensor none, and SEnX 2 and 1. Any other state makes no call.
TEST(Vantor19Programs, Sensors) {
  // Sen2 waits 10 s: 10 ticks at 1.0 (tick 1 to 11), and 4 ticks at 3.0 (tick 1 to 5, at 15),
  // since 10 / 3 rounds up to 4.
  const Case cases[] = {
      {"Sen2 at 1.0 s: Supply5 at tick 11", "Sen2", 1.0, {}, {}, {}, 30, {at(11, message("Supply5"))}},
      {"Sen2 at 3.0 s: Supply5 at tick 5", "Sen2", 3.0, {}, {}, {}, 30, {at(15, message("Supply5"))}},
      {"Sen1: hidden, then states 3, 4, 1, 2 and 5",
       "Sen1",
       1.0,
       {{3.5, 3}, {4.5, 4}, {5.5, 1}, {6.5, 2}, {7.5, 5}},
       {},
       {},
       10,
       {at(1, hidden("Sen1")), at(3.5, message("Supply1")), at(4.5, message("General_36")), at(5.5, hidden("Sen1")),
        at(6.5, explodes("Sen1"))}},
      {"Sen1 at 3.0 s: state 3 long after the end",
       "Sen1",
       3.0,
       {{200.5, 3}},
       {},
       {},
       210,
       {at(3, hidden("Sen1")), at(200.5, message("Supply1"))}},
      {"a hiding sensor does nothing but state 1",
       "Sen6",
       1.0,
       {{2.5, 2}, {3.5, 3}, {4.5, 1}},
       {},
       {},
       6,
       {at(1, hidden("Sen6")), at(4.5, hidden("Sen6"))}},
      {"a mid-runway sensor only hides",
       "Buick_MidRunway_Sens",
       3.0,
       {{4.5, 2}},
       {},
       {},
       10,
       {at(3, hidden("Buick_MidRunway_Sens"))}},
      {"an exploding sensor: state 2 at once, state 1 hides it again",
       "SEnX",
       1.0,
       {{2.5, 2}, {3.5, 1}, {4.5, 7}},
       {},
       {},
       6,
       {at(1, hidden("SEnX")), at(2.5, explodes("SEnX")), at(3.5, hidden("SEnX"))}},
      {"a state sent before the first tick runs at once; a motion state passes it by",
       "Sen54",
       1.0,
       {{0.5, 2}},
       {{1.5, 2}},
       {},
       4,
       {at(0.5, explodes("Sen54"))}},
      {"a state sent while the program is suspended runs at the first tick after the resume record",
       "Sen9",
       1.0,
       {{2.5, 2}},
       {},
       {{2.0, 5}, {3.5, 6}},
       5,
       {at(1, hidden("Sen9")), at(4, explodes("Sen9"))}},
  };
  // Sen54's state at 0.5 takes the place of its hide at tick 1. Sen9's state, sent while a type 5
  // record holds it asleep, waits for the tick at 4 after the wake record.
  for (const Case& c : cases) check(c);
}

TEST(Vantor19Programs, ARecordSentWhileTheCharacterIsSuspendedIsLost) {
  Scenario scenario;
  scenario.add("Sen9");
  // Unlike a type 5 record, a host suspend drops the set-states record sent at 2.5, so Sen9 never
  // explodes after the resume.
  scenario.suspend(2.0, "Sen9").setStates(2.5, "Sen9", 2, kEnded).resume(3.5, "Sen9");
  EXPECT_EQ(scripts(run(scenario, 6)), (Calls{at(1, hidden("Sen9"))}));
}

}  // namespace
}  // namespace vantor19_test
