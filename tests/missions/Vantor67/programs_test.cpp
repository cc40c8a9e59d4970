// The trigger and motion programs through the stand-in host: the messages
// and their closing cut, the helicopters' paths, the launcher and the
// sensors, at call intervals 1.0 and 2.0 or 3.0 and after set-states
// records. Only the Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor67_test {
namespace {

using Calls = std::vector<std::string>;

std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// A Sim_Script_ call whose only argument is the entity's own id.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string path(std::string_view entity, std::string_view name) {
  // Besides the path name, the track call has the fixed arguments "1", "0", "0", "0", "600".
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", "600"});
}
std::string hover(std::string_view entity) { return own("Sim_Script_Mhover", entity); }

struct Case {
  const char* label;
  const char* entity;
  double interval;
  // Each entry sets the trigger state and leaves the motion state at kEnded. motionStates does the
  // reverse.
  std::vector<std::pair<double, int>> triggerStates;  // set at those times
  std::vector<std::pair<double, int>> motionStates;
  // Each entry delivers a record whose type field takes the given value at that time.
  std::vector<std::pair<double, int>> records;  // records of that type at those times
  double until;
  Calls calls;
};

// Only the case's entity is added, at its interval, with no GlobalCharacter. The comparison covers
// only the Sim_Script_ calls up to until.
void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.triggerStates) scenario.setStates(time, c.entity, state, kEnded);
  for (const auto& [time, state] : c.motionStates) scenario.setStates(time, c.entity, kEnded, state);
  for (const auto& [time, type] : c.records) scenario.deliver(time, c.entity, {{"type", type}});
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

// At interval 1.0 the four messages come at ticks 3, 7, 16 and 41, which are times 3, 7, 16 and
// 41.
const Calls kOpening = {at(3, message("Marrowen01")), at(7, message("Marrowen02")), at(16, message("Marrowen03")),
                        at(41, message("Marrowen04"))};

TEST(Vantor67Programs, Messages) {
  // Times are ticks multiplied by the interval: tick 9 at 2.0 is 18. State 6 cuts the opening, and
  // the cut plays 15 ticks after the last whole tick (5.5 gives 20, 50.5 gives 65). A type-5
  // record at 1.5 and a type-6 record at 4.5 hold the timer for three ticks, moving Marrowen01
  // from 3 to 6.
  const Case cases[] = {
      {"at 1.0 s: ticks 3, 7, 16 and 41", "PlaySound", 1.0, {}, {}, {}, 100, kOpening},
      {"at 2.0 s: ticks 2, 4, 9 and 22",
       "PlaySound",
       2.0,
       {},
       {},
       {},
       100,
       {at(4, message("Marrowen01")), at(8, message("Marrowen02")), at(18, message("Marrowen03")),
        at(44, message("Marrowen04"))}},
      {"state 6 during the opening: Marrowen12 15 ticks later and nothing else",
       "PlaySound",
       1.0,
       {{5.5, 6}},
       {},
       {},
       100,
       {at(3, message("Marrowen01")), at(20, message("Marrowen12"))}},
      {"state 6 after the opening",
       "PlaySound",
       1.0,
       {{50.5, 6}},
       {},
       {},
       100,
       {kOpening[0], kOpening[1], kOpening[2], kOpening[3], at(65, message("Marrowen12"))}},
      {"a suspend record holds the timer for three ticks",
       "PlaySound",
       1.0,
       {},
       {},
       {{1.5, 5}, {4.5, 6}},
       9,
       {at(6, message("Marrowen01"))}},
  };
  for (const Case& c : cases) check(c);
}

TEST(Vantor67Programs, HelicoptersLauncherAndSensors) {
  // Each helicopter hovers at tick 1 and takes its path later: Mi8_1 at tick 11, Mi8_5 at tick 21
  // (or tick 8 at 3.0), Mi8_3 at tick 5 at 3.0. Mi8_4's sleep from 2.5 to 5.5 moves its path from
  // 11 to 14. At interval 1.0, SensorTower explodes five ticks after the last tick before state 2
  // (3 + 5 = 8). At 2.0 the gap is 3 ticks, so tick 2 + 3 = 5, at time 10. The launcher's later
  // state 3 adds nothing.
  const Case cases[] = {
      {"Mi8_1: hover at 1, Mi8_15Path at 11",
       "Mi8_1",
       1.0,
       {},
       {},
       {},
       40,
       {at(1, hover("Mi8_1")), at(11, path("Mi8_1", "Mi8_15Path"))}},
      {"Mi8_5: hover at 1, Mi8_15Path at 21",
       "Mi8_5",
       1.0,
       {},
       {},
       {},
       40,
       {at(1, hover("Mi8_5")), at(21, path("Mi8_5", "Mi8_15Path"))}},
      {"Mi8_5 at 3.0 s: ticks 1 and 8",
       "Mi8_5",
       3.0,
       {},
       {},
       {},
       40,
       {at(3, hover("Mi8_5")), at(24, path("Mi8_5", "Mi8_15Path"))}},
      {"Mi8_3 at 3.0 s: ticks 1 and 5; motion state 1 hovers again",
       "Mi8_3",
       3.0,
       {},
       {{30.5, 1}},
       {},
       40,
       {at(3, hover("Mi8_3")), at(15, path("Mi8_3", "Mi8_3Path")), at(30.5, hover("Mi8_3"))}},
      {"Mi8_2 and Mi8_4 have their own paths",
       "Mi8_2",
       1.0,
       {},
       {},
       {},
       40,
       {at(1, hover("Mi8_2")), at(11, path("Mi8_2", "Mi8_2Path"))}},
      {"Mi8_4: a suspend record sleeps and holds the wait",
       "Mi8_4",
       1.0,
       {},
       {},
       {{2.5, 5}, {5.5, 6}},
       40,
       {at(1, hover("Mi8_4")), at(2.5, own("Sim_Script_Sleep", "Mi8_4")), at(5.5, own("Sim_Script_WakeUp", "Mi8_4")),
        at(14, path("Mi8_4", "Mi8_4Path"))}},
      {"the launcher: state 2 takes it out of combat at once",
       "Sa3_1Launcher2",
       1.0,
       {{2.5, 2}, {3.5, 3}},
       {},
       {},
       5,
       {at(2.5, own("Sim_Script_TdisableCombat", "Sa3_1Launcher2"))}},
      {"SensorChop: state 2 explodes at once",
       "SensorChop",
       1.0,
       {{2.5, 2}},
       {},
       {},
       5,
       {at(2.5, own("Sim_Script_Texplode", "SensorChop"))}},
      {"SensorSAM at 3.0 s: state 2 before the first tick",
       "SensorSAM",
       3.0,
       {{0.5, 2}},
       {},
       {},
       10,
       {at(0.5, own("Sim_Script_Texplode", "SensorSAM"))}},
      {"SensorTower: hidden at 1; state 2 explodes it 5 ticks later",
       "SensorTower",
       1.0,
       {{3.5, 2}},
       {},
       {},
       12,
       {at(1, own("Sim_Script_TvisibleOff", "SensorTower")), at(8, own("Sim_Script_Texplode", "SensorTower"))}},
      {"SensorTower at 2.0 s: 3 ticks after state 2",
       "SensorTower",
       2.0,
       {{4.5, 2}},
       {},
       {},
       20,
       {at(2, own("Sim_Script_TvisibleOff", "SensorTower")), at(10, own("Sim_Script_Texplode", "SensorTower"))}},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace vantor67_test
