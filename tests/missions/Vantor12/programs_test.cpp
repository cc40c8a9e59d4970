// The trigger and motion programs through the stand-in host: the helicopter
// timelines, the opening messages, the Mi24s and the states that only the
// events' records set. Only the Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor12_test {
namespace {

// The calls at the given ticks of a character with that call interval.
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

TEST(Vantor12Programs, TimelinesAtOneSecondAndThreeSecondTicks) {
  const Timeline cases[] = {
      {"Chopper1",
       1.0,
       1500,
       {{1, path("Chopper1", "Copper1_Path", 50)},
        {51, script("Mhover", "Chopper1")},
        {66, launch("Chopper1", "Target1", 1)},
        {91, path("Chopper1", "Copper1_Path2", 50)},
        {141, path("Chopper1", "CopperPathBack", 1200)}}},
      {"Chopper2",
       1.0,
       1500,
       {{1, path("Chopper2", "Copper2_Path", 50)},
        {51, script("Mhover", "Chopper2")},
        {66, launch("Chopper2", "Target2", 1)},
        {91, path("Chopper2", "Copper2_Path2", 52)},
        {143, path("Chopper2", "CopperPathBack", 1200)}}},
      {"Chopper3",
       1.0,
       1500,
       {{1, path("Chopper3", "Copper3_Path", 50)},
        {51, script("Mhover", "Chopper3")},
        {66, launch("Chopper3", "Target3", 1)},
        {91, path("Chopper3", "Copper3_Path2", 54)},
        {145, path("Chopper3", "CopperPathBack", 1200)}}},
      {"Chopper4",
       1.0,
       1500,
       {{1, path("Chopper4", "Copper4_Path", 50)},
        {51, callText("Sim_Script_MyawToTarget", {arg(idOf("Chopper4")), arg(idOf("Target4"))})},
        {52, script("Mhover", "Chopper4")},
        {66, launch("Chopper4", "Target4", 1)},
        {92, path("Chopper4", "Copper4_Path2", 56)},
        {148, path("Chopper4", "CopperPathBack", 1200)}}},
      {"SeneorFirstMess",
       1.0,
       200,
       {{1, script("TvisibleOff", "SeneorFirstMess")},
        {35, message("Drusk1")},
        {36, message("Drusk2")},
        {37, message("Drusk3")},
        {38, message("Drusk4")},
        {40, message("Drusk5")},
        {48, message("Drusk6")},
        {52, message("Drusk7")}}},
      {"Mi24_1", 1.0, 800, {{1, path("Mi24_1", "Mi241_Path", 700)}}},
      {"Mi24_2", 1.0, 800, {{1, path("Mi24_2", "Mi24_2_Path", 360)}}},
      // 50 s at 3 s a tick: 17 ticks (50 - 51 = -1); 65 s: 22; 40 s: 14;
      // 56 s: 19; 1 s: one.
      {"Chopper1",
       3.0,
       1500,
       {{1, path("Chopper1", "Copper1_Path", 50)},
        {18, script("Mhover", "Chopper1")},
        {23, launch("Chopper1", "Target1", 1)},
        {32, path("Chopper1", "Copper1_Path2", 50)},
        {49, path("Chopper1", "CopperPathBack", 1200)}}},
      {"Chopper4",
       3.0,
       1500,
       {{1, path("Chopper4", "Copper4_Path", 50)},
        {18, callText("Sim_Script_MyawToTarget", {arg(idOf("Chopper4")), arg(idOf("Target4"))})},
        {19, script("Mhover", "Chopper4")},
        {23, launch("Chopper4", "Target4", 1)},
        {33, path("Chopper4", "Copper4_Path2", 56)},
        {52, path("Chopper4", "CopperPathBack", 1200)}}},
      // 34 s: the 12th further tick (34 - 36 = -2); 2 s: one; 8 s: three; 4 s: two.
      {"SeneorFirstMess",
       3.0,
       200,
       {{1, script("TvisibleOff", "SeneorFirstMess")},
        {13, message("Drusk1")},
        {14, message("Drusk2")},
        {15, message("Drusk3")},
        {16, message("Drusk4")},
        {17, message("Drusk5")},
        {20, message("Drusk6")},
        {22, message("Drusk7")}}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), atTicksOf(c.interval, c.calls));
  }
}

// A record acts within its delivery: the set-states records of the events.
TEST(Vantor12Programs, StatesSetByRecords) {
  struct Case {
    const char* label;
    const char* entity;
    std::vector<std::pair<double, int>> triggerStates;  // time, state; motionState -2
    double until;
    Calls expected;
  };
  const Case cases[] = {
      {"Mi24_1 before its first tick: it fires, its path never starts",
       "Mi24_1",
       {{0.5, 2}},
       10,
       {at(0.5, launch("Mi24_1", "Chopper4", 1))}},
      {"Mi24_1 after its path has started",
       "Mi24_1",
       {{5.5, 2}},
       10,
       {at(1, path("Mi24_1", "Mi241_Path", 700)), at(5.5, launch("Mi24_1", "Chopper4", 1))}},
      {"Mi24_2 fires at Chopper1, twice for two records",
       "Mi24_2",
       {{0.5, 2}, {3.5, 2}},
       10,
       {at(0.5, launch("Mi24_2", "Chopper1", 1)), at(3.5, launch("Mi24_2", "Chopper1", 1))}},
      {"long-range site", "B_Launcher_4", {{2.5, 2}}, 5, {at(2.5, script("TdisableCombat", "B_Launcher_4"))}},
      {"marker explodes at once, and again",
       "sensorTarget3",
       {{2.5, 2}, {4.5, 2}},
       6,
       {at(2.5, script("Texplode", "sensorTarget3")), at(4.5, script("Texplode", "sensorTarget3"))}},
      {"target", "Target1", {{2.5, 2}}, 5, {at(2.5, script("Texplode", "Target1"))}},
      {"a state without a row stays idle", "Target4sensor", {{2.5, 3}}, 6, {}},
      // A record with only a trigger state ends the motion program: no hover, no path back.
      {"Chopper1's attack fired early by a record",
       "Chopper1",
       {{10.5, 2}},
       200,
       {at(1, path("Chopper1", "Copper1_Path", 50)), at(10.5, launch("Chopper1", "Target1", 1))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto& [time, state] : c.triggerStates) scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// Suspended, a helicopter sleeps and both timers stand still; resumed, it
// wakes and both programs go on where they stopped, ten ticks late.
TEST(Vantor12Programs, SuspendingAHelicopterFreezesBothPrograms) {
  Scenario scenario;
  scenario.add("Chopper1").suspend(10.5, "Chopper1").resume(20.5, "Chopper1");
  EXPECT_EQ(scriptsOf(run(scenario, 160), "Chopper1"),
            (Calls{at(1, path("Chopper1", "Copper1_Path", 50)), at(10.5, script("Sleep", "Chopper1")),
                   at(20.5, script("WakeUp", "Chopper1")), at(61.5, script("Mhover", "Chopper1")),
                   at(76.5, launch("Chopper1", "Target1", 1)), at(101.5, path("Chopper1", "Copper1_Path2", 50)),
                   at(151.5, path("Chopper1", "CopperPathBack", 1200))}));
}

// The records reach the programs alone: a suspended Mi24 program keeps a
// state set meanwhile and runs it at the first tick after the resume record.
TEST(Vantor12Programs, SuspendAndResumeRecordsToAnMi24) {
  Scenario scenario;
  scenario.add("Mi24_2");
  scenario.deliver(0.5, "Mi24_2", {{"type", 5}});
  scenario.setStates(2.5, "Mi24_2", 2, kEnded);
  scenario.deliver(4.5, "Mi24_2", {{"type", 6}});
  EXPECT_EQ(scriptsOf(run(scenario, 6.5), "Mi24_2"),
            (Calls{at(0.5, script("Sleep", "Mi24_2")), at(4.5, script("WakeUp", "Mi24_2")),
                   at(5, launch("Mi24_2", "Chopper1", 1))}));
}

}  // namespace
}  // namespace vantor12_test
