// The trigger and motion programs through the stand-in host: the opening
// messages, the two sensors, the helicopters and the Patriot launchers, on
// their own and with the states that the events' records set. Only the
// Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor09_test {
namespace {

struct Timed {
  int tick;
  std::string call;
};
Calls atTicksOf(double interval, const std::vector<Timed>& timed) {
  Calls calls;
  for (const Timed& t : timed) calls.push_back(at(t.tick * interval, t.call));
  return calls;
}

struct Timeline {
  const char* entity;
  double interval;
  double until;
  std::vector<Timed> calls;
};

TEST(Vantor09Programs, TimelinesAtOneSecondAndTwoSecondTicks) {
  const Timeline cases[] = {
      {"AAA50_1", 1.0, 60, {{6, message("Vantor091")}, {26, message("Vantor092")}}},
      {"SenTakeoff",
       1.0,
       300,
       {{1, script("TvisibleOff", "SenTakeoff")}, {181, message("Vantor094")}, {186, message("Vantor095")}}},
      // The wait of 0 after the message: the explosion on the next tick.
      {"SenSuccess",
       1.0,
       700,
       {{1, script("TvisibleOff", "SenSuccess")},
        {601, message("General_38")},
        {602, script("Texplode", "SenSuccess")}}},
      {"MI24_1", 1.0, 600, {{1, script("Mhover", "MI24_1")}, {301, path("MI24_1", "MI24_Path1", 180)}}},
      {"MI24_2", 1.0, 600, {{1, script("Mhover", "MI24_2")}, {301, path("MI24_2", "MI24_Path2", 180)}}},
      {"MI24_3", 1.0, 600, {{1, script("Mhover", "MI24_3")}, {301, path("MI24_3", "MI24_Path3", 180)}}},
      {"MI24_4", 1.0, 600, {{1, script("Mhover", "MI24_4")}, {301, path("MI24_4", "MI24_Path4", 180)}}},
      {"PatriotL3", 1.0, 20, {}},
      {"PatriotL4", 1.0, 20, {}},
      // At 2 s a tick: 5 s take three ticks (5 - 6 = -1), 20 s ten, 180 s 90,
      // 300 s and 600 s 150 and 300.
      {"AAA50_1", 2.0, 60, {{4, message("Vantor091")}, {14, message("Vantor092")}}},
      {"SenTakeoff",
       2.0,
       300,
       {{1, script("TvisibleOff", "SenTakeoff")}, {91, message("Vantor094")}, {94, message("Vantor095")}}},
      {"SenSuccess",
       2.0,
       1300,
       {{1, script("TvisibleOff", "SenSuccess")},
        {301, message("General_38")},
        {302, script("Texplode", "SenSuccess")}}},
      {"MI24_1", 2.0, 600, {{1, script("Mhover", "MI24_1")}, {151, path("MI24_1", "MI24_Path1", 180)}}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), atTicksOf(c.interval, c.calls));
  }
}

// A record acts within its delivery; the waits after it count down on the
// owner's ticks, so a 30 s wait from 10.5 s runs out at the tick at 40 s.
TEST(Vantor09Programs, StatesSetByRecords) {
  struct Case {
    const char* label;
    const char* entity;
    std::vector<std::pair<double, int>> triggerStates;  // time, state; motionState -2
    double until;
    Calls expected;
  };
  const Case cases[] = {
      {"MI24_1: the site at once, Dome_3 30 ticks later, and no path",
       "MI24_1",
       {{10.5, 2}},
       400,
       {at(1, script("Mhover", "MI24_1")), at(10.5, launch("MI24_1", "AAA50_1", 1)),
        at(40, launch("MI24_1", "Dome_3", 1))}},
      {"MI24_2",
       "MI24_2",
       {{10.5, 2}},
       400,
       {at(1, script("Mhover", "MI24_2")), at(10.5, launch("MI24_2", "AAA50_1", 0)),
        at(42, launch("MI24_2", "Dome_3", 1))}},
      {"MI24_3",
       "MI24_3",
       {{10.5, 2}},
       400,
       {at(1, script("Mhover", "MI24_3")), at(10.5, launch("MI24_3", "AAA50_2", 1)),
        at(45, launch("MI24_3", "Dome_3", 1))}},
      {"MI24_4",
       "MI24_4",
       {{10.5, 2}},
       400,
       {at(1, script("Mhover", "MI24_4")), at(10.5, launch("MI24_4", "AAA50_2", 0)),
        at(46, launch("MI24_4", "Dome_3", 1))}},
      {"MI24_1 after its path has started",
       "MI24_1",
       {{310.5, 2}},
       400,
       {at(1, script("Mhover", "MI24_1")), at(301, path("MI24_1", "MI24_Path1", 180)),
        at(310.5, launch("MI24_1", "AAA50_1", 1)), at(340, launch("MI24_1", "Dome_3", 1))}},
      {"MI24_1 sent state 2 again restarts its launches",
       "MI24_1",
       {{10.5, 2}, {20.5, 2}},
       100,
       {at(1, script("Mhover", "MI24_1")), at(10.5, launch("MI24_1", "AAA50_1", 1)),
        at(20.5, launch("MI24_1", "AAA50_1", 1)), at(50, launch("MI24_1", "Dome_3", 1))}},
      {"PatriotL3",
       "PatriotL3",
       {{2.5, 2}, {4.5, 2}},
       6,
       {at(2.5, launch("PatriotL3", "Wave1SU-35_4", 1)), at(4.5, launch("PatriotL3", "Wave1SU-35_4", 1))}},
      {"PatriotL4", "PatriotL4", {{2.5, 2}}, 6, {at(2.5, launch("PatriotL4", "Wave3_Mig29_2", 1))}},
      {"SenTakeoff switched off before its messages",
       "SenTakeoff",
       {{100.5, 4}},
       300,
       {at(1, script("TvisibleOff", "SenTakeoff")), at(100.5, script("TsensorOff", "SenTakeoff"))}},
      {"SenTakeoff switched off between its messages",
       "SenTakeoff",
       {{183.5, 4}},
       300,
       {at(1, script("TvisibleOff", "SenTakeoff")), at(181, message("Vantor094")),
        at(183.5, script("TsensorOff", "SenTakeoff"))}},
      {"SenSuccess switched off before the 600 s",
       "SenSuccess",
       {{100.5, 4}},
       700,
       {at(1, script("TvisibleOff", "SenSuccess")), at(100.5, script("TsensorOff", "SenSuccess"))}},
      {"SenSuccess switched off after it has ended",
       "SenSuccess",
       {{650.5, 4}},
       700,
       {at(1, script("TvisibleOff", "SenSuccess")), at(601, message("General_38")),
        at(602, script("Texplode", "SenSuccess")), at(650.5, script("TsensorOff", "SenSuccess"))}},
      {"a state without a row waits for good",
       "SenSuccess",
       {{100.5, 5}},
       700,
       {at(1, script("TvisibleOff", "SenSuccess"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto& [time, state] : c.triggerStates) scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// Resumed, a helicopter's immediate tick leaves its timers alone; the count
// goes on from the next tick, and its motion program wakes it.
TEST(Vantor09Programs, SuspendAndResumeOfAHelicopter) {
  Scenario scenario;
  scenario.add("MI24_2").setStates(5.5, "MI24_2", 2, kEnded).suspend(10.5, "MI24_2").resume(20.5, "MI24_2");
  EXPECT_EQ(scriptsOf(run(scenario, 100), "MI24_2"),
            (Calls{at(1, script("Mhover", "MI24_2")), at(5.5, launch("MI24_2", "AAA50_1", 0)),
                   at(10.5, script("Sleep", "MI24_2")), at(20.5, script("WakeUp", "MI24_2")),
                   at(47.5, launch("MI24_2", "Dome_3", 1))}));
}

}  // namespace
}  // namespace vantor09_test
