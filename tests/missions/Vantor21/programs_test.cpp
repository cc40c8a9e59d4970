// The trigger and motion programs through the stand-in host: ticks and
// records against the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor21_test {
namespace {

using Calls = std::vector<std::string>;

// A path on "Convoypath" with 900, plus the two numbers the program passes for that truck.
std::string convoy(std::string_view truck, double a, double b) { return path(truck, "Convoypath", 900, a, b); }

// Each entity runs alone at call interval 1, with ticks at 1, 2, 3 and so on. The expected list is
// every script call it makes until the given time. Truck5 launches every 10 s (1, 11, 21). boing's
// second path starts 155 s after the first.
TEST(Vantor21ProgramsInHost, TimelinesFromTheStartAtIntervalOne) {
  struct Case {
    const char* entity;
    double until;
    Calls expected;
  };
  const Case cases[] = {
      {"Truck1", 30, {at(1, convoy("Truck1", 194512, 311348))}},
      {"Truck2", 30, {at(1, script("Mhover", "Truck2")), at(2, convoy("Truck2", 194575, 311481))}},
      {"Truck3", 30, {at(1, script("Mhover", "Truck3")), at(3, convoy("Truck3", 194724, 311493))}},
      {"Truck4", 30, {at(1, script("Mhover", "Truck4")), at(4, convoy("Truck4", 194788, 311493))}},
      {"Truck5",
       30,
       {at(1, launch("Truck5", "Austin_1", 0)), at(1, script("Mhover", "Truck5")), at(6, convoy("Truck5", 0, 0)),
        at(11, launch("Truck5", "Austin_1", 0)), at(21, launch("Truck5", "Austin_1", 0))}},
      {"Truck6", 30, {at(1, script("Mhover", "Truck6")), at(7, convoy("Truck6", 0, 0))}},
      {"Jolly1",
       1300,
       {at(1, path("Jolly1", "Jolly path", 400)), at(401, script("Mhover", "Jolly1")),
        at(1201, script("Mhover", "Jolly1"))}},
      {"boing", 300, {at(1, path("boing", "PSpath", 155)), at(156, path("boing", "BoingPath2", 120))}},
      {"Sensor1",
       60,
       {at(1, script("TvisibleOff", "Sensor1")), at(6, message("Pelvin1")), at(9, message("Pelvin22")),
        at(12, message("Pelvin23"))}},
      {"Sensor_2", 30, {at(1, script("TvisibleOff", "Sensor_2"))}},
      {"Tank22", 300, {at(1, path("Tank22", "T_Path", 240))}},
      {"MI24_1", 30, {at(1, script("Mhover", "MI24_1"))}},
      {"MI24_2", 30, {at(1, script("Mhover", "MI24_2"))}},
      {"Sen3", 30, {}},
      {"Smoke", 30, {}},
  };
  // Sen3 and Smoke make no call on their own; they act only when a record sets their state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

// The sensors look up all of their sounds at attach, in the order of their program's fields.
TEST(Vantor21ProgramsInHost, TheSensorsLookUpTheirSoundsInFieldOrder) {
  Scenario scenario;
  scenario.addAll({"Sen3", "Sensor1", "Sensor_2"});
  // Running to 0 covers only the attach operations.
  const Trace trace = run(scenario, 0);
  const auto lookups = [&](const char* entity) {
    Calls calls;
    for (const std::string& call : trace.callsDuring("attach " + arg(idOf(entity))))
      if (call.starts_with("Sim_Behavior_GetSoundId")) calls.push_back(call);
    return calls;
  };
  const auto expected = [](const std::vector<const char*>& sounds) {
    Calls calls;
    for (const char* s : sounds)
      calls.push_back(callText("Sim_Behavior_GetSoundId", {str(s)}) + " = " + arg(soundIdOf(s)));
    return calls;
  };
  EXPECT_EQ(lookups("Sen3"), expected({"General_35", "Pelvin12"}));
  EXPECT_EQ(lookups("Sensor1"),
            expected({"Pelvin1", "Pelvin22", "Pelvin23", "Pelvin4", "Pelvin5", "Pelvin6", "Pelvin7"}));
  EXPECT_EQ(lookups("Sensor_2"), expected({"Pelvin15", "Pelvin16", "Pelvin10"}));
}

// A state set by a record acts on delivery; its waits then count down on the
// owner's ticks, so a 20 s wait from 30.5 s runs out at the tick at 50 s.
TEST(Vantor21ProgramsInHost, StatesSetByRecordsRunTheirChains) {
  // One program is set to a state by a record at 30.5 while the other is given kEnded. Expected
  // holds only the calls from 30.5 on.
  struct Case {
    const char* label;
    const char* entity;
    int triggerState;
    int motionState;
    double until;
    Calls expected;  // from the record on
  };
  const Case cases[] = {
      {"Sensor1 5 (event 1)",
       "Sensor1",
       5,
       kEnded,
       90,
       {at(30.5, message("Pelvin4")), at(50, message("Pelvin5")), at(60, message("Pelvin6"))}},
      {"Sensor1 6 (event 8)", "Sensor1", 6, kEnded, 90, {at(30.5, message("Pelvin5")), at(40, message("Pelvin6"))}},
      {"Sensor1 8 (event 9)", "Sensor1", 8, kEnded, 90, {at(40, message("Pelvin7"))}},
      {"Sensor1 10 (event 5)", "Sensor1", 10, kEnded, 90, {}},
      {"Sensor_2 2 (event 12)", "Sensor_2", 2, kEnded, 90, {at(32, message("Pelvin15"))}},
      {"Sensor_2 4 (event 6)",
       "Sensor_2",
       4,
       kEnded,
       90,
       {at(33, message("Pelvin16")), at(36, script("Texplode", "Sensor_2"))}},
      // State 7 goes back to state 1: hidden again a second after the message.
      {"Sensor_2 6 (event 2)",
       "Sensor_2",
       6,
       kEnded,
       90,
       {at(34, message("Pelvin10")), at(35, script("TvisibleOff", "Sensor_2"))}},
      {"Sen3 2 (event 4)", "Sen3", 2, kEnded, 90, {at(36, message("General_35"))}},
      {"Sen3 4 (event 10)", "Sen3", 4, kEnded, 90, {at(30.5, message("Pelvin12"))}},
      {"Smoke 2 (no event)", "Smoke", 2, kEnded, 90, {at(40, script("Texplode", "Smoke"))}},
      {"Smoke 3 (event 10)", "Smoke", 3, kEnded, 90, {at(30.5, script("Texplode", "Smoke"))}},
      // An ended program restarts: the helicopters launch long after their first tick.
      {"MI24_1 2 (event 15)", "MI24_1", 2, kEnded, 40, {at(30.5, launch("MI24_1", "Jolly1", 1))}},
      {"MI24_2 2 (event 15)", "MI24_2", 2, kEnded, 40, {at(30.5, launch("MI24_2", "Jolly1", 1))}},
      {"Truck6 2 (event 16)", "Truck6", 2, kEnded, 40, {at(30.5, launch("Truck6", "Jolly1", 1))}},
      {"Truck2 2 (no event)", "Truck2", 2, kEnded, 40, {at(30.5, launch("Truck2", "Austin_1", 0))}},
      {"boing 2 (event 20)", "boing", 2, kEnded, 40, {at(30.5, script("Texplode", "boing"))}},
      {"MI24_1 motion 2 (event 2)", "MI24_1", kEnded, 2, 40, {at(30.5, path("MI24_1", "MIpath", 120))}},
      {"MI24_2 motion 2 (event 2)",
       "MI24_2",
       kEnded,
       2,
       40,
       {at(30.5, script("Mhover", "MI24_2")), at(34, path("MI24_2", "MIpath", 120))}},
      {"Jolly1 motion 2 (event 5)",
       "Jolly1",
       kEnded,
       2,
       900,
       {at(30.5, script("Mhover", "Jolly1")), at(830, script("Mhover", "Jolly1"))}},
      // Sent back before the 400 s are out: no hover comes.
      {"Jolly1 motion 3 (event 12)", "Jolly1", kEnded, 3, 900, {at(30.5, path("Jolly1", "Jolly_back", 700))}},
      {"Truck1 motion 2 (event 5)", "Truck1", kEnded, 2, 40, {at(30.5, script("Mhover", "Truck1"))}},
      {"Truck4 motion 3 (event 5)", "Truck4", kEnded, 3, 40, {at(30.5, script("Mhover", "Truck4"))}},
      {"Truck6 motion 3 (event 5)", "Truck6", kEnded, 3, 40, {at(30.5, script("Mhover", "Truck6"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // Setting the state at 30.5 falls between ticks, so the first action of each case shows at
    // 30.5 and later waits end on whole-second ticks.
    scenario.add(c.entity).setStates(30.5, c.entity, c.triggerState, c.motionState);
    Calls fromRecord;
    for (const std::string& call : scriptsOf(run(scenario, c.until), c.entity)) {
      // std::stod reads the leading time stamp of each "<time> <call>" entry; the calls of the
      // start timeline, before 30.5, are dropped.
      if (std::stod(call) >= 30.5) fromRecord.push_back(call);
    }
    EXPECT_EQ(fromRecord, c.expected);
  }
}

// Each entity is added with call interval 3.0, so it ticks at 3, 6, 9 and so on, and a wait ends
// at the first tick on or after its length.
TEST(Vantor21ProgramsInHost, WaitsCountDownByTheCallInterval) {
  Scenario scenario;
  scenario.add("Sensor1", 3.0).add("Truck5", 3.0).add("Truck2", 3.0);
  const Trace trace = run(scenario, 40);
  // 5 s at 3 s a tick: two ticks; then 3 s, one tick each.
  EXPECT_EQ(scriptsOf(trace, "Sensor1"), (Calls{at(3, script("TvisibleOff", "Sensor1")), at(9, message("Pelvin1")),
                                                at(12, message("Pelvin22")), at(15, message("Pelvin23"))}));
  // 10 s between launches is four ticks; the 1 s hover is over at the next tick.
  EXPECT_EQ(scriptsOf(trace, "Truck5"),
            (Calls{at(3, launch("Truck5", "Austin_1", 0)), at(3, script("Mhover", "Truck5")),
                   at(9, convoy("Truck5", 0, 0)), at(15, launch("Truck5", "Austin_1", 0)),
                   at(27, launch("Truck5", "Austin_1", 0)), at(39, launch("Truck5", "Austin_1", 0))}));
  // Truck2's 1 s hover still takes a whole 3 s tick, so its convoy path starts at 6 rather than at
  // 2.
  EXPECT_EQ(scriptsOf(trace, "Truck2"),
            (Calls{at(3, script("Mhover", "Truck2")), at(6, convoy("Truck2", 194575, 311481))}));
}

}  // namespace
}  // namespace vantor21_test
