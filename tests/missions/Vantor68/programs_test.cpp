// The trigger and motion programs through the stand-in host: ticks and
// records against the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor68_test {
namespace {

using Calls = std::vector<std::string>;

TEST(Vantor68ProgramsInHost, StateOneOnTheFirstTickAndTheOpeningWaits) {
  for (const double interval : {1.0, 2.0}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    for (const std::string &entity : kMotionOnly) scenario.add(entity, interval);
    scenario.add("PlayAudioAuto", interval).add("Sensor1", interval).add("Sa6_1Launcher1", interval);
    const Trace trace = run(scenario, 60);
    for (const std::string &entity : kMotionOnly) {
      EXPECT_EQ(scriptsOf(trace, entity), Calls{at(interval, script("Mhover", entity))}) << entity;
    }
    // At 1.0: "Pallion1" on the sixth tick (5.0 counted down to exactly 0
    // after the first), the marker hidden on the eleventh. At 2.0: the
    // fourth and the sixth.
    const bool second = interval == 2.0;
    EXPECT_EQ(scriptsOf(trace, "PlayAudioAuto"), Calls{at(second ? 8 : 6, message("Pallion1"))});
    EXPECT_EQ(scriptsOf(trace, "Sensor1"), Calls{at(second ? 12 : 11, script("TvisibleOff", "Sensor1"))});
    EXPECT_TRUE(scriptsOf(trace, "Sa6_1Launcher1").empty());
  }
}

TEST(Vantor68ProgramsInHost, TheRadioLooksUpItsFourSoundsInOrder) {
  Scenario scenario;
  scenario.add("PlayAudioAuto");
  Calls lookups;
  for (const std::string &call : run(scenario, 0.5).callsDuring("attach " + arg(idOf("PlayAudioAuto"))))
    if (call.starts_with("Sim_Behavior_GetSoundId")) lookups.push_back(call);
  Calls expected;
  for (const char *s : {"Pallion1", "Pallion5", "Pallion6", "General_35"})
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(s)}) + " = " + arg(soundIdOf(s)));
  EXPECT_EQ(lookups, expected);
}

// A state set by a record acts on delivery; its wait then counts down on the
// owner's ticks (1.0 s each here).
TEST(Vantor68ProgramsInHost, StatesSetByRecords) {
  struct Case {
    const char *label;
    const char *entity;
    std::vector<std::pair<double, std::pair<int, int>>> records;  // time, trigger and motion state
    Calls expected;                                               // from 20 s on
  };
  const auto trig = [](double time, int state) { return std::make_pair(time, std::make_pair(state, kEnded)); };
  const auto mot = [](double time, int state) { return std::make_pair(time, std::make_pair(kEnded, state)); };
  const Case cases[] = {
      {"Convoy1 starts",
       "Convoy1",
       {mot(20.5, 2)},
       {at(20.5, script("Mhover", "Convoy1")), at(22, path("Convoy1", "Path_6", 350))}},
      {"Convoy2 starts",
       "Convoy2",
       {mot(20.5, 2)},
       {at(20.5, script("Mhover", "Convoy2")), at(26, path("Convoy2", "Path_7", 350))}},
      {"Convoy3 starts",
       "Convoy3",
       {mot(20.5, 2)},
       {at(20.5, script("Mhover", "Convoy3")), at(30, path("Convoy3", "Path_8", 350))}},
      {"Convoy4 starts",
       "Convoy4",
       {mot(20.5, 2)},
       {at(20.5, script("Mhover", "Convoy4")), at(34, path("Convoy4", "Path_9", 350))}},
      // Set back to state 1 during its wait: it hovers and ends.
      {"Convoy4 stopped",
       "Convoy4",
       {mot(20.5, 2), mot(25.5, 1)},
       {at(20.5, script("Mhover", "Convoy4")), at(25.5, script("Mhover", "Convoy4"))}},
      // Only the motion field is read; the trigger field's 2 changes nothing.
      {"Convoy1 both fields",
       "Convoy1",
       {{20.5, {2, 2}}},
       {at(20.5, script("Mhover", "Convoy1")), at(22, path("Convoy1", "Path_6", 350))}},
      {"Heli1 flies off", "Heli1", {mot(20.5, 2)}, {at(20.5, path("Heli1", "Path_3_1", 220))}},
      {"Heli2 flies off", "Heli2", {mot(20.5, 2)}, {at(20.5, path("Heli2", "Path_3_2", 220))}},
      {"Heli3 flies off", "Heli3", {mot(20.5, 2)}, {at(20.5, path("Heli3", "Path_3_3", 220))}},
      // A state it lacks leaves it idle until a state it has.
      {"Heli1 unlisted state", "Heli1", {mot(20.5, 4), mot(30.5, 2)}, {at(30.5, path("Heli1", "Path_3_1", 220))}},
      {"Heli1 trigger field only", "Heli1", {trig(20.5, 2)}, {}},
      {"radio state 3", "PlayAudioAuto", {trig(20.5, 3)}, {at(30, message("Pallion5")), at(37, message("Pallion6"))}},
      {"radio state 6", "PlayAudioAuto", {trig(20.5, 6)}, {at(30, message("General_35"))}},
      // State 6 while state 4 waits: neither "Pallion5" nor "Pallion6".
      {"radio state 6 during state 3",
       "PlayAudioAuto",
       {trig(20.5, 3), trig(25.5, 6)},
       {at(35, message("General_35"))}},
      {"radio state 6 between its messages",
       "PlayAudioAuto",
       {trig(20.5, 3), trig(32.5, 6)},
       {at(30, message("Pallion5")), at(42, message("General_35"))}},
      {"launcher state 2", "Sa6_1Launcher1", {trig(20.5, 2)}, {at(20.5, script("TdisableCombat", "Sa6_1Launcher1"))}},
      // Only the trigger field is read.
      {"marker both fields", "Sensor1", {{20.5, {2, 7}}}, {at(20.5, script("TvisibleOff", "Sensor1"))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto &[time, states] : c.records) scenario.setStates(time, c.entity, states.first, states.second);
    Calls fromTwenty;
    for (const std::string &call : scriptsOf(run(scenario, 60), c.entity)) {
      if (std::stod(call) >= 20) fromTwenty.push_back(call);
    }
    EXPECT_EQ(fromTwenty, c.expected);
  }
}

}  // namespace
}  // namespace vantor68_test
