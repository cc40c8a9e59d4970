// The trigger and motion programs through the stand-in host: ticks and
// records against the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor73_test {
namespace {

using Calls = std::vector<std::string>;

std::string launch(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}

// A program's calls at these times, all the same call.
Calls repeated(const std::vector<double> &times, const std::string &call) {
  Calls calls;
  for (double time : times)
    calls.push_back(at(time, call));
  return calls;
}

struct Timeline {
  const char *entity;
  double until;
  Calls expected;
};

// Every program on its own from the first tick at a call interval of 1.0: a
// state acts on the first tick at which its countdown is at or below 0.
TEST(Vantor73ProgramsInHost, EachProgramRunsOnItsOwnFromTheFirstTick) {
  const Timeline cases[] = {
      {"AAA1", 30, {}},
      {"AAA2", 30, {}},
      {"AAA3", 25, repeated({1, 11, 21}, launch("AAA3", "F105_1", 0))},
      {"AAA4", 512, repeated({501, 506, 511}, launch("AAA4", "F105_1", 0))},
      {"ARio2", 30, {at(1, path("ARio2", "ZPath", 120))}},
      {"Artillery_1", 12,
       repeated({1, 6, 11}, launch("Artillery_1", "Hut_6", 0))},
      {"Artillery_2", 14,
       repeated({1, 7, 13}, launch("Artillery_2", "Hut_6", 0))},
      {"B52Crash", 30, {at(1, script("Texplode", "B52Crash"))}},
      {"Convoy_1", 30, {at(1, script("Mhover", "Convoy_1"))}},
      {"Convoy_2", 30, {at(1, script("Mhover", "Convoy_2"))}},
      {"Convoy_3", 30, {at(1, script("Mhover", "Convoy_3"))}},
      {"Gun1", 25, repeated({1, 11, 21}, launch("Gun1", "Tar3", 0))},
      {"Gun2", 25, repeated({1, 11, 21}, launch("Gun2", "Tar3", 0))},
      {"Gun3", 25, repeated({1, 11, 21}, launch("Gun3", "Tar4", 1))},
      {"Gun4", 30, repeated({1, 13, 25}, launch("Gun4", "Tar5", 0))},
      {"H7", 100, {at(61, script("Texplode", "H7"))}},
      {"H8", 100, {at(61, script("Texplode", "H8"))}},
      {"H9", 100, {at(61, script("Texplode", "H9"))}},
      {"Huey_4", 100, {}},
      {"HutEX", 30, {at(1, script("TvisibleOff", "HutEX"))}},
      {"Hut_2", 30, {}},
      {"Hut_6", 30, {}},
      {"Jolly1",
       1950,
       {at(1, path("Jolly1", "JollyPath", 300)),
        at(301, script("Mhover", "Jolly1")),
        at(1101, script("Mhover", "Jolly1")),
        at(1901, script("Mhover", "Jolly1"))}},
      // States 1, 5 and 7 store no wait: each takes one tick.
      {"Sen1",
       40,
       {at(1, script("TvisibleOff", "Sen1")), at(2, message("Ostrel2")),
        at(6, message("Ostrel2")), at(9, message("Ostrel3")),
        at(11, message("Ostrel4")), at(15, message("Ostrel5")),
        at(19, message("Ostrel6"))}},
      {"Sen2", 100, {at(1, script("TvisibleOff", "Sen2"))}},
      {"Sen3",
       250,
       {at(3, message("Ostrel18")), at(6, message("General_44")),
        at(9, message("General_19")), at(129, message("General72")),
        at(144, message("General77")), at(164, message("General73")),
        at(174, message("General_19")), at(189, message("General75"))}},
      {"Sen4", 100, {at(1, script("TvisibleOff", "Sen4"))}},
      {"Tar1",
       30,
       {at(3, message("General_35")), at(6, script("Texplode", "Tar1"))}},
      {"Tar2", 30, {at(16, script("Texplode", "Tar2"))}},
      {"Tar4", 30, {at(19, script("Texplode", "Tar4"))}},
      {"Tar5", 14, repeated({1, 7, 13}, launch("Tar5", "Gun3", 0))},
      {"Tent56", 30, {at(1, path("Tent56", "RioPath", 80))}},
      {"UH_1", 30, {at(1, path("UH_1", "HueyPath", 1200))}},
      {"UH_2",
       30,
       {at(1, script("Mhover", "UH_2")),
        at(3, path("UH_2", "HueyPath", 1200))}},
      {"UH_3",
       30,
       {at(1, script("Mhover", "UH_3")),
        at(8, path("UH_3", "HueyPath", 1200))}},
      {"Zil1",
       600,
       {at(1, script("Mhover", "Zil1")), at(301, path("Zil1", "ZP2", 500))}},
      {"Zil2",
       600,
       {at(1, script("Mhover", "Zil2")), at(501, path("Zil2", "ZP3", 300))}},
      {"Smoke_1", 100, {}},
      {"Smoke_2", 100, {}},
      {"Smoke_3", 100, {}},
      {"Sen5", 30, {at(1, script("TvisibleOff", "Sen5"))}},
      {"Smoker6", 100, {at(1, script("TvisibleOff", "Smoker6"))}},
  };
  EXPECT_EQ(std::size(cases), 42u);
  for (const Timeline &c : cases) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// A wait shorter than the call interval lasts one tick, and each wait starts
// afresh at its full value.
TEST(Vantor73ProgramsInHost, WaitsCountDownByTheCallInterval) {
  struct Case {
    const char *entity;
    double interval;
    double until;
    Calls expected;
  };
  const Case cases[] = {
      // "Ostrel18" on the second tick, "General_44" on the third.
      {"Sen3",
       3.0,
       10,
       {at(6, message("Ostrel18")), at(9, message("General_44"))}},
      // "Ostrel3" on the tick after state 5, "Ostrel4" two ticks later.
      {"Sen1",
       3.0,
       40,
       {at(3, script("TvisibleOff", "Sen1")), at(6, message("Ostrel2")),
        at(12, message("Ostrel2")), at(18, message("Ostrel3")),
        at(24, message("Ostrel4")), at(30, message("Ostrel5")),
        at(36, message("Ostrel6"))}},
      {"Tar1",
       5.0,
       30,
       {at(10, message("General_35")), at(15, script("Texplode", "Tar1"))}},
      // 10 s at 4 s a tick: every third tick.
      {"Gun1", 4.0, 30, repeated({4, 16, 28}, launch("Gun1", "Tar3", 0))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// A state set by a record acts within the handling of that record; its
// waits then count down on the owner's ticks.
TEST(Vantor73ProgramsInHost, TriggerStatesSetByRecordsRunTheirRows) {
  struct Case {
    const char *label;
    const char *entity;
    std::vector<std::pair<double, int>> states; // time, triggerState
    double until;
    Calls expected;
  };
  const Case cases[] = {
      // Ended on its first tick, yet the record starts the launches.
      {"AAA1 state 2",
       "AAA1",
       {{10.5, 2}},
       31,
       repeated({10.5, 20, 30}, launch("AAA1", "Jolly1", 1))},
      {"AAA2 state 2",
       "AAA2",
       {{10.5, 2}},
       21,
       repeated({10.5, 15, 20}, launch("AAA2", "Jolly1", 0))},
      {"HutEX state 2",
       "HutEX",
       {{10.5, 2}},
       20,
       {at(1, script("TvisibleOff", "HutEX")),
        at(10.5, script("Texplode", "HutEX"))}},
      {"Hut_2 state 2",
       "Hut_2",
       {{10.5, 2}},
       20,
       {at(10.5, script("Texplode", "Hut_2"))}},
      {"Hut_6 state 2",
       "Hut_6",
       {{10.5, 2}},
       20,
       {at(10.5, script("Texplode", "Hut_6"))}},
      {"Huey_4 state 2",
       "Huey_4",
       {{10.5, 2}},
       60,
       {at(50, message("Ostrel10"))}},
      // A record while the chain runs blows the speaker up and ends it.
      {"Sen1 state 11",
       "Sen1",
       {{7.5, 11}},
       40,
       {at(1, script("TvisibleOff", "Sen1")), at(2, message("Ostrel2")),
        at(6, message("Ostrel2")), at(7.5, script("Texplode", "Sen1"))}},
      // State 3 goes back to state 1, which hides it again 800 s later.
      {"Sen2 state 2",
       "Sen2",
       {{10.5, 2}},
       1000,
       {at(1, script("TvisibleOff", "Sen2")), at(50, message("Ostrel13")),
        at(850, script("TvisibleOff", "Sen2"))}},
      {"Sen2 state 4",
       "Sen2",
       {{10.5, 4}},
       30,
       {at(1, script("TvisibleOff", "Sen2")), at(10.5, message("Ostrel9"))}},
      {"Sen2 state 5",
       "Sen2",
       {{10.5, 5}},
       30,
       {at(1, script("TvisibleOff", "Sen2")),
        at(10.5, script("Texplode", "Sen2"))}},
      {"Sen2 state 6",
       "Sen2",
       {{10.5, 6}},
       30,
       {at(1, script("TvisibleOff", "Sen2")), at(25, message("Ostrel15"))}},
      {"Sen4 state 2",
       "Sen4",
       {{10.5, 2}},
       60,
       {at(1, script("TvisibleOff", "Sen4")), at(17, message("General_45")),
        at(24, message("General_40")), at(30, message("General_42")),
        at(38, message("General_44")), at(48, message("General_43"))}},
      {"Sen4 state 8",
       "Sen4",
       {{10.5, 8}},
       60,
       {at(1, script("TvisibleOff", "Sen4")), at(15, message("General_35")),
        at(35, message("Ostrel10"))}},
      // State 1 hides it again and ends the chain.
      {"Sen4 state 2 then 1",
       "Sen4",
       {{10.5, 2}, {20.5, 1}},
       60,
       {at(1, script("TvisibleOff", "Sen4")), at(17, message("General_45")),
        at(20.5, script("TvisibleOff", "Sen4"))}},
      {"Smoke_1 state 2",
       "Smoke_1",
       {{10.5, 2}},
       71,
       repeated({10.5, 40, 70}, script("Texplode", "Smoke_1"))},
      // Set again, it blows up at once and the 30 s start over.
      {"Smoke_2 state 2 twice",
       "Smoke_2",
       {{10.5, 2}, {20.5, 2}},
       51,
       repeated({10.5, 20.5, 50}, script("Texplode", "Smoke_2"))},
      {"Smoke_3 state 2 then ended",
       "Smoke_3",
       {{10.5, 2}, {20.5, kEnded}},
       100,
       {at(10.5, script("Texplode", "Smoke_3"))}},
      {"Smoke_1 unlisted state", "Smoke_1", {{10.5, 3}}, 100, {}},
      {"Smoker6 state 2",
       "Smoker6",
       {{10.5, 2}},
       100,
       {at(1, script("TvisibleOff", "Smoker6")),
        at(70, script("Texplode", "Smoker6"))}},
      // -2 ends even a repeating program; an unlisted state leaves it idle.
      {"Tar5 ended",
       "Tar5",
       {{3.5, kEnded}},
       30,
       {at(1, launch("Tar5", "Gun3", 0))}},
      {"Tar5 unlisted state",
       "Tar5",
       {{3.5, 2}},
       30,
       {at(1, launch("Tar5", "Gun3", 0))}},
      {"Gun4 unlisted state",
       "Gun4",
       {{3.5, 3}},
       30,
       {at(1, launch("Gun4", "Tar5", 0))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto &[time, state] : c.states)
      scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

TEST(Vantor73ProgramsInHost, MotionStatesSetByRecordsRunTheirRows) {
  struct Case {
    const char *label;
    const char *entity;
    std::vector<std::pair<double, int>> states; // time, motionState
    double until;
    Calls expected;
  };
  const Case cases[] = {
      // The lead vehicle sets off at once, the others after 2 and 8 s.
      {"Convoy_1",
       "Convoy_1",
       {{10.5, 2}},
       30,
       {at(1, script("Mhover", "Convoy_1")),
        at(10.5, path("Convoy_1", "ConvoyPath", 400))}},
      {"Convoy_2",
       "Convoy_2",
       {{10.5, 2}},
       30,
       {at(1, script("Mhover", "Convoy_2")),
        at(10.5, script("Mhover", "Convoy_2")),
        at(12, path("Convoy_2", "ConvoyPath", 400))}},
      {"Convoy_3",
       "Convoy_3",
       {{10.5, 2}},
       30,
       {at(1, script("Mhover", "Convoy_3")),
        at(10.5, script("Mhover", "Convoy_3")),
        at(18, path("Convoy_3", "ConvoyPath", 400))}},
      {"Jolly1 state 3",
       "Jolly1",
       {{50.5, 3}},
       1200,
       {at(1, path("Jolly1", "JollyPath", 300)),
        at(50.5, path("Jolly1", "JollyBack", 500))}},
      {"Jolly1 ended while hovering",
       "Jolly1",
       {{400.5, kEnded}},
       1200,
       {at(1, path("Jolly1", "JollyPath", 300)),
        at(301, script("Mhover", "Jolly1"))}},
      {"UH_2 unlisted state",
       "UH_2",
       {{1.5, 4}},
       30,
       {at(1, script("Mhover", "UH_2"))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto &[time, state] : c.states)
      scenario.setStates(time, c.entity, kEnded, state);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

} // namespace
} // namespace vantor73_test
