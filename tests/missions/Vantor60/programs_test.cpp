// The trigger programs through the stand-in host: ticks and records against
// the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor60_test {
namespace {

using Calls = std::vector<std::string>;

TEST(Vantor60ProgramsInHost, FirstTicksHideTheRunwaySensorsAndEndTheOthersSilently) {
  for (const double interval : {1.0, 3.0}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    for (const char *entity : {"AutoAudio", "Sa6_1Launcher1", "SensorRunway1", "SensorRunway2"})
      scenario.add(entity, interval);
    const Trace trace = run(scenario, 40);
    EXPECT_TRUE(scriptsOf(trace, "AutoAudio").empty());
    EXPECT_TRUE(scriptsOf(trace, "Sa6_1Launcher1").empty());
    EXPECT_EQ(scriptsOf(trace, "SensorRunway1"), Calls{at(interval, script("TvisibleOff", "SensorRunway1"))});
    EXPECT_EQ(scriptsOf(trace, "SensorRunway2"), Calls{at(interval, script("TvisibleOff", "SensorRunway2"))});
  }
}

TEST(Vantor60ProgramsInHost, TheMessagePlayersLookUpItsFourSoundsInOrder) {
  Scenario scenario;
  scenario.add("AutoAudio");
  Calls lookups;
  for (const std::string &call : run(scenario, 0.5).callsDuring("attach " + arg(idOf("AutoAudio"))))
    if (call.starts_with("Sim_Behavior_GetSoundId")) lookups.push_back(call);
  Calls expected;
  for (const char *s : {"Zennet10", "Zennet4", "Zennet11", "Zennet6"})
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(s)}) + " = " + arg(soundIdOf(s)));
  EXPECT_EQ(lookups, expected);
}

// A state set by a record acts on delivery; its waits then count down on the
// owner's ticks, a timer of exactly 0 counting as run down.
TEST(Vantor60ProgramsInHost, TheMessagePlayersSequencesAndTheirReplacement) {
  struct Case {
    const char *label;
    double interval;
    std::vector<std::pair<double, int>> states;  // time, trigger state
    Calls expected;
  };
  const Case cases[] = {
      {"state 2", 1.0, {{10.5, 2}}, {at(10.5, message("Zennet10"))}},
      {"state 6", 1.0, {{10.5, 6}}, {at(10.5, message("Zennet6"))}},
      // 5.0 s on the fifth tick, 4.0 s on the fourth after that.
      {"state 3 at 1.0", 1.0, {{10.5, 3}}, {at(15, message("Zennet4")), at(19, message("Zennet11"))}},
      // 5.0 s less three intervals is below 0; then 4.0 s is two intervals.
      {"state 3 at 2.0", 2.0, {{10.5, 3}}, {at(16, message("Zennet4")), at(20, message("Zennet11"))}},
      // State 6 while state 4 waits: neither "Zennet4" nor "Zennet11".
      {"state 6 during the wait for Zennet4", 1.0, {{10.5, 3}, {13.5, 6}}, {at(13.5, message("Zennet6"))}},
      {"state 6 during the wait for Zennet11",
       1.0,
       {{10.5, 3}, {16.5, 6}},
       {at(15, message("Zennet4")), at(16.5, message("Zennet6"))}},
      // States the program lacks leave it idle; -2 ends it.
      {"unlisted state", 1.0, {{10.5, 7}, {14.5, 2}}, {at(14.5, message("Zennet10"))}},
      {"ended", 1.0, {{10.5, 3}, {12.5, kEnded}}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("AutoAudio", c.interval);
    for (const auto &[time, state] : c.states) scenario.setStates(time, "AutoAudio", state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, 40), "AutoAudio"), c.expected);
  }
}

TEST(Vantor60ProgramsInHost, ASuspendedProgramKeepsAStateSetMeanwhileForTheFirstTickAfterItsResume) {
  Scenario scenario;
  scenario.add("AutoAudio")
      .deliver(5.5, "AutoAudio", {{"type", runtime::kEventSuspend}})
      .setStates(6.5, "AutoAudio", 3, kEnded)
      .deliver(8.5, "AutoAudio", {{"type", runtime::kEventResume}});
  // State 3 acts at 9; its 5.0 s then run out at 14 and 4.0 s more at 18.
  EXPECT_EQ(scriptsOf(run(scenario, 30), "AutoAudio"),
            (Calls{at(14, message("Zennet4")), at(18, message("Zennet11"))}));
}

}  // namespace
}  // namespace vantor60_test
