// The trigger and motion programs through the stand-in host. Program calls
// are read by their function and the member's own entity id; radio messages
// by their sound id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor35_test {
namespace {

// One opening expectation per tick interval: the interval every trigger owner ticks at, and the
// ordered trigger calls and messages seen in the first 60 s.
struct OpeningCase {
  double interval;
  std::vector<std::string> calls;  // every trigger action over 60 s
};

// With 1 s ticks the markers hide on the first tick at 1 s, the sites go off 5 s later at 6, and
// Tank_1's messages follow 10 s after the first tick at 11, then two 3 s waits later at 17; at 3 s
// ticks each wait rounds up to whole ticks counted from the first tick at 3.
TEST(Vantor35Programs, TheFirstTicksHideTheMarkersThenSwitchTheSitesOffAndTank1Calls) {
  // Both helpers build a timeline entry for a trigger call made on the entity's own id at time t.
  auto hide = [](const char* entity, double t) { return at(t, own("Sim_Script_TvisibleOff", entity)); };
  auto off = [](const char* entity, double t) { return at(t, own("Sim_Script_TdisableCombat", entity)); };
  const OpeningCase cases[] = {
      {1.0,
       {hide("Sensor1", 1), hide("Sensor2", 1), hide("Smoker1", 1), off("SA8_Launcher", 6), off("Target1_north", 6),
        off("Target2_South", 6), at(11, message("Peldrin1")), at(17, message("Peldrin2"))}},
      // 2 ticks of 3 s for the sites' 5 s, 4 for Tank_1's 10 s, 1 and 1 for its two 3 s.
      {3.0,
       {hide("Sensor1", 3), hide("Sensor2", 3), hide("Smoker1", 3), off("SA8_Launcher", 9), off("Target1_north", 9),
        off("Target2_South", 9), at(15, message("Peldrin1")), at(21, message("Peldrin2"))}},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(arg(c.interval));
    Scenario scenario;
    // Every trigger owner ticks at the same interval, so one run checks the whole opening order
    // across characters.
    for (const std::string& entity : kTriggerOwners) scenario.add(entity, c.interval);
    const Trace trace = run(scenario, 60);
    // The "Sim_Script_T" prefix keeps the trigger calls and also the radio messages, which the
    // expectations list as messages.
    EXPECT_EQ(timeline(trace, {"Sim_Script_T"}), c.calls);
  }
}

// One state to record for one entity, with the calls that state's row must make while that record
// is handled.
struct RowCase {
  const char* entity;
  int state;
  std::vector<std::string> calls;  // during the record
};

// States that only wait, or that have no row, must make no call during the record.
TEST(Vantor35Programs, EachRecordedStateRunsItsRowWithinTheRecord) {
  const RowCase cases[] = {
      {"SA8_Launcher", 2, {own("Sim_Script_TdisableCombat", "SA8_Launcher")}},
      {"SA8_Launcher", 3, {own("Sim_Script_TenableCombat", "SA8_Launcher")}},
      {"Target1_north", 2, {own("Sim_Script_TdisableCombat", "Target1_north")}},
      {"Target1_north", 3, {own("Sim_Script_TenableCombat", "Target1_north")}},
      {"Target2_South", 2, {own("Sim_Script_TdisableCombat", "Target2_South")}},
      {"Target2_South", 3, {own("Sim_Script_TenableCombat", "Target2_South")}},
      {"SensAlphaInbound_5", 2, {message("Peldrin13")}},
      {"SensAlphaInbound_5", 4, {message("Peldrin14")}},
      {"SensAlphaInbound_5", 6, {message("Peldrin15")}},
      {"SensForBravo16", 2, {message("Peldrin16")}},
      {"SensForBravo16", 4, {message("Peldrin17")}},
      {"SensForPeldrin22", 3, {message("Peldrin10")}},
      {"SensForPeldrin22", 4, {message("Peldrin11")}},
      {"SensForPeldrin22", 5, {message("Peldrin12")}},
      {"SensForPeldrin22", 6, {message("Peldrin16")}},
      {"Tank_1", 2, {message("Peldrin1")}},
      {"Tank_1", 4, {message("Peldrin2")}},
      {"Tank_2", 3, {message("Peldrin4")}},
      {"Sensor1", 1, {own("Sim_Script_TvisibleOff", "Sensor1")}},
      {"Sensor1", 2, {own("Sim_Script_TvisibleOff", "Sensor1")}},
      {"Sensor1", 3, {own("Sim_Script_Texplode", "Sensor1")}},
      {"Sensor2", 2, {own("Sim_Script_TvisibleOff", "Sensor2")}},
      {"Sensor2", 3, {own("Sim_Script_Texplode", "Sensor2")}},
      {"Smoker1", 1, {own("Sim_Script_TvisibleOff", "Smoker1")}},
      {"Smoker1", 2, {own("Sim_Script_Texplode", "Smoker1")}},
      // Rows that only wait, and states without a row.
      {"SensAlphaInbound_5", 3, {}},
      {"SensForPeldrin22", 2, {}},
      {"Tank_2", 2, {}},
      {"Smoker1", 3, {}},
      {"SA8_Launcher", 4, {}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " state " + arg(c.state));
    Scenario scenario;
    // Two identical state records a second apart, both marked ended; the second one shows whether
    // the row runs again after the first record already ran it.
    scenario.add(c.entity).setStates(7.5, c.entity, c.state, kEnded).setStates(8.5, c.entity, c.state, kEnded);
    const Trace trace = run(scenario, 9);
    // The record is matched by its text, with the state in its first field and record type 7 in
    // its last.
    const std::string op = "handleEvent " + arg(idOf(c.entity)) + " {" + arg(c.state) + ",-2,0,-1,7}";
    // Each record runs the row again, whatever ran before; only a site's
    // program is behind a library behaviour, which the record leaves alone.
    EXPECT_EQ(trace.callsDuring(op, 7), c.calls);
    // The second record must give exactly the calls of the first.
    EXPECT_EQ(trace.callsDuring(op, 8), c.calls);
  }
}

// A hover call's time and then the path call's time; with a single entry the tank has no hover and
// the entry is the path time, handed to the path call with path and pathTime.
struct TimelineCase {
  const char* entity;
  double interval;
  std::vector<double> hoverAndPath;  // hover (or none), then the path
  const char* path;
  double pathTime;
};

// For example Tank_3_3 hovers 20 s: with 1 s ticks it hovers at 1 and leaves at 21, while with 3 s
// ticks the 20 s round up to 7 ticks, so it hovers at 3 and leaves at 3 + 21 = 24.
TEST(Vantor35Programs, TheTanksLeaveOnTheirFirstTickOrAfterTheirHoverInWholeTicks) {
  const TimelineCase cases[] = {
      {"Tank_1", 1.0, {1}, "Tank1 path", 1500},
      {"Tank_2", 1.0, {1}, "Tank2 path", 1500},
      {"Tank_3", 1.0, {1}, "Tank3 path", 1500},
      {"Tank_4", 1.0, {1}, "Tank4 path", 1500},
      {"Tank_5", 1.0, {1}, "Tank5 path", 1500},
      {"Tank_6", 1.0, {1}, "Tank6 path", 1500},
      {"Tank_3", 3.0, {3}, "Tank3 path", 1500},
      {"Tank_1_1", 1.0, {1, 31}, "Tank1 path", 1500},
      {"Tank_2_2", 1.0, {1, 31}, "Tank2 path", 1500},
      {"Tank_3_3", 1.0, {1, 21}, "Tank3 path", 1500},
      {"Tank_4_4", 1.0, {1, 51}, "Tank4 path", 1600},
      {"Tank_5_5", 1.0, {1, 61}, "Tank5 path", 1600},
      {"Tank_6_6", 1.0, {1, 41}, "Tank6 path", 1700},
      // 10, 10, 7, 17, 20 and 14 ticks of 3 s after the first.
      {"Tank_1_1", 3.0, {3, 33}, "Tank1 path", 1500},
      {"Tank_2_2", 3.0, {3, 33}, "Tank2 path", 1500},
      {"Tank_3_3", 3.0, {3, 24}, "Tank3 path", 1500},
      {"Tank_4_4", 3.0, {3, 54}, "Tank4 path", 1600},
      {"Tank_5_5", 3.0, {3, 63}, "Tank5 path", 1600},
      {"Tank_6_6", 3.0, {3, 45}, "Tank6 path", 1700},
  };
  for (const TimelineCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    // 200 s is long enough for the latest departure in the table, 63 s.
    const Trace trace = run(scenario, 200);
    std::vector<std::string> expected;
    // The hover is expected only when the case gives two times; the path is always the last entry.
    if (c.hoverAndPath.size() == 2) expected.push_back(at(c.hoverAndPath[0], own("Sim_Script_Mhover", c.entity)));
    expected.push_back(at(c.hoverAndPath.back(), trackPath(c.entity, c.path, c.pathTime)));
    // Only motion-program calls, the "Sim_Script_M" ones, are compared.
    EXPECT_EQ(timeline(trace, {"Sim_Script_M"}), expected);
  }
}

// The label picks the setup by its prefix; calls are the timed messages and explosions expected.
struct SequenceCase {
  const char* label;
  double interval;  // of the program's character; the GlobalCharacter ticks every second
  std::vector<std::string> calls;
};

// Slower character ticks delay every step after the 5 s record up to the character's next whole
// tick, so each later time in the 4 s cases is at or after its 1 s counterpart.
TEST(Vantor35Programs, TheEventsRecordsStartTheMessageSeriesAndTheSmokeInWholeTicks) {
  const std::string smoker = own("Sim_Script_Texplode", "Smoker1");
  const std::string sensor1 = own("Sim_Script_Texplode", "Sensor1");
  const std::string sensor2 = own("Sim_Script_Texplode", "Sensor2");
  const SequenceCase cases[] = {
      // Each record arrives at 5 s, after the character's own tick of that second.
      {"SensAlphaInbound_5 by event 9",
       1.0,
       {at(5, message("Peldrin13")), at(15, message("Peldrin14")), at(23, message("Peldrin15"))}},
      {"SensAlphaInbound_5 by event 9",
       4.0,
       {at(5, message("Peldrin13")), at(16, message("Peldrin14")), at(28, message("Peldrin15"))}},
      {"SensForBravo16 by event 17", 1.0, {at(5, message("Peldrin16")), at(9, message("Peldrin17"))}},
      {"SensForBravo16 by event 17", 4.0, {at(5, message("Peldrin16")), at(12, message("Peldrin17"))}},
      {"SensForPeldrin22 by event 12",
       1.0,
       {at(5, message("Peldrin10")), at(15, message("Peldrin11")), at(21, message("Peldrin12")),
        at(28, message("Peldrin16"))}},
      {"SensForPeldrin22 by event 12",
       4.0,
       {at(5, message("Peldrin10")), at(16, message("Peldrin11")), at(24, message("Peldrin12")),
        at(32, message("Peldrin16"))}},
      {"the smoke by event 20", 1.0, {at(5, smoker), at(15, sensor1), at(30, sensor2)}},
      {"the smoke by event 20", 4.0, {at(5, smoker), at(16, sensor1), at(32, sensor2)}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " at " + arg(c.interval));
    const std::string label = c.label;
    Scenario scenario;
    // The GlobalCharacter ticks every second and supplies the events records that start each
    // series.
    scenario.addGlobal();
    if (label.starts_with("SensAlphaInbound_5")) {
      // F16_1South comes within 5000 of Ref_Boing at 4.5 s, which per the label raises event 9 for
      // SensAlphaInbound_5.
      scenario.add("SensAlphaInbound_5", c.interval).near("F16_1South", 5000, "Ref_Boing", 4.5);
    } else if (label.starts_with("SensForBravo16")) {
      scenario.add("SensForBravo16", c.interval).near("SensForBravo16", 10000, "F16_1South", 4.5);
    } else if (label.starts_with("SensForPeldrin22")) {
      // Event 12 is fired directly at 5 s instead of through a proximity.
      scenario.add("SensForPeldrin22", c.interval).fire(5, 12);
    } else {
      // The smoke series explodes Smoker1 and then both sensors, so all three characters must be
      // present to make their own calls.
      scenario.add("Smoker1", c.interval).add("Sensor1", c.interval).add("Sensor2", c.interval);
      scenario.near("Smoker1", 20000, "A10_1West", 4.5);
    }
    const Trace trace = run(scenario, 60);
    // Messages and explosions are compared together, so their relative order is checked too.
    EXPECT_EQ(timeline(trace, {"Sim_Script_TplayMessage(", "Sim_Script_Texplode("}), c.calls);
  }
}

}  // namespace
}  // namespace vantor35_test
