// The trigger and motion programs through the stand-in host. Program calls
// are read by their function and the member's own entity id; radio messages
// by their sound id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor34_test {
namespace {

// Filters the trace down to the radio messages, each tagged with its time as timeline gives it, so
// a test can compare them with at(time, message(...)) entries.
std::vector<std::string> messages(const Trace& trace) { return timeline(trace, {"Sim_Script_TplayMessage("}); }

// Thirty seconds covers many ticks, yet every expected call is at tick 1: the trigger programs do
// their first-tick work and then stay silent.
TEST(Vantor34Programs, TheFirstTickHidesTwoSensorsSwitchesThreeSitesAndEndsEveryTriggerProgram) {
  Scenario scenario;
  scenario.addAll(kTriggerOwners);
  const Trace trace = run(scenario, 30);
  // Trigger actions only: the motion programs of five of these characters hover.
  EXPECT_EQ(timeline(trace, {"Sim_Script_T"}), (std::vector<std::string>{
                                                   at(1, own("Sim_Script_TdisableCombat", "MI24_4")),
                                                   at(1, own("Sim_Script_TenableCombat", "SA2_1L1")),
                                                   at(1, own("Sim_Script_TenableCombat", "SA_6L1")),
                                                   at(1, own("Sim_Script_TvisibleOff", "Sen2")),
                                                   at(1, own("Sim_Script_TvisibleOff", "Sensor1")),
                                               }));
}

// One row of a trigger program; an empty calls list stands for a row that only waits or for a
// state with no row at all.
struct RowCase {
  const char* entity;
  int state;
  std::vector<std::string> calls;  // during the record
};

TEST(Vantor34Programs, EachRecordedStateRunsItsRowWithinTheRecord) {
  const RowCase cases[] = {
      {"MI24_1", 2, {launch("MI24_1", "Jolly1", 1)}},
      {"MI24_2", 2, {launch("MI24_2", "Jolly1", 1)}},
      {"MI24_3", 2, {launch("MI24_3", "Jolly1", 1)}},
      {"Tank1", 2, {launch("Tank1", "Jolly1", 1)}},
      {"Tank2", 2, {launch("Tank2", "Jolly1", 0)}},  // flag 0, the only one
      {"Tank5", 2, {launch("Tank5", "Jolly1", 1)}},
      {"Tank6", 2, {launch("Tank6", "Jolly1", 1)}},
      {"MI24_4", 2, {launch("MI24_4", "Jolly2", 1)}},
      {"SA2_1L1", 2, {own("Sim_Script_TdisableCombat", "SA2_1L1")}},
      {"SA_6L1", 2, {own("Sim_Script_TdisableCombat", "SA_6L1")}},
      {"SA_6L1", 3, {launch("SA_6L1", "Jolly1", 1)}},
      {"Jolly1", 2, {own("Sim_Script_Texplode", "Jolly1")}},
      {"Sen2", 2, {own("Sim_Script_Texplode", "Sen2")}},
      {"Bunker", 2, {message("Corvath4")}},
      {"Bunker", 3, {message("Corvath5")}},
      {"Bunker", 4, {message("Corvath3")}},
      {"Dipun9", 2, {message("Corvath1")}},
      {"Sensor1", 1, {own("Sim_Script_TvisibleOff", "Sensor1")}},
      {"Sensor1", 7, {message("Corvath14")}},
      {"Sensor1", 8, {own("Sim_Script_Texplode", "Sensor1")}},
      // Rows that only wait, and states without a row.
      {"Soldquart1", 2, {}},
      {"Sensor1", 2, {}},
      {"Dipun9", 3, {}},
      {"Sensor1", 9, {}},
      {"Jolly1", 3, {}},
  };
  // Every case gets a fresh scenario holding only its entity, so no other character's calls can
  // enter the comparison.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " state " + arg(c.state));
    Scenario scenario;
    // The same states are recorded at 5.5 s and 7.5 s, both before the run ends at 9 s; with
    // kEnded in the motion slot, only the trigger row's calls are expected during each record,
    // even for characters that also own a motion program.
    scenario.add(c.entity).setStates(5.5, c.entity, c.state, kEnded).setStates(7.5, c.entity, c.state, kEnded);
    const Trace trace = run(scenario, 9);
    // The record's handleEvent line, built from the entity's id and the case's trigger state;
    // callsDuring returns what ran while that record was handled.
    const std::string op = "handleEvent " + arg(idOf(c.entity)) + " {" + arg(c.state) + ",-2,0,-1,7}";
    // Each record runs the row again, whatever ran before.
    EXPECT_EQ(trace.callsDuring(op, 5), c.calls);
    EXPECT_EQ(trace.callsDuring(op, 7), c.calls);
  }
}

TEST(Vantor34Programs, AStateWithoutARowLeavesTheProgramIdleUntilARecordSetsAnother) {
  Scenario scenario;
  scenario.addAll({"Dipun9", "Sensor1"});
  // Dipun9's state 3 and Sensor1's state 9 have no row in the table above, so nothing plays until
  // the 20.5 s records set states 2 and 7, whose rows play Corvath1 and Corvath14 at once.
  scenario.setStates(2.5, "Dipun9", 3, kEnded).setStates(20.5, "Dipun9", 2, kEnded);
  scenario.setStates(2.5, "Sensor1", 9, kEnded).setStates(20.5, "Sensor1", 7, kEnded);
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(messages(trace), (std::vector<std::string>{at(20.5, message("Corvath1")), at(20.5, message("Corvath14"))}));
}

struct DelayCase {
  double interval;
  double recordAt;
  // The time of the one Corvath4 message, not a count.
  double plays;
};

TEST(Vantor34Programs, Soldquart1CallsFortySecondsOfWholeTicksAfterItsRecord) {
  // The forty seconds are rounded up to whole ticks, counted from the first tick after the record:
  // at 3 s a tick that is 14 ticks, so a record at 4.5 s gives ticks 6, 9 and so on, and the 14th
  // falls at 6 + 13 × 3 = 45.
  const DelayCase cases[] = {
      {1.0, 7.5, 47},  // ticks 8 to 47
      {3.0, 7.5, 48},  // 14 ticks of 3 s from tick 9
      {3.0, 4.5, 45},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(arg(c.interval) + " from " + arg(c.recordAt));
    Scenario scenario;
    // The second argument of add sets the character's call interval, the tick length the delay is
    // counted in.
    scenario.add("Soldquart1", c.interval).setStates(c.recordAt, "Soldquart1", 2, kEnded);
    // A run of 100 s leaves room for a repeat; the single expected entry shows the message plays
    // once.
    const Trace trace = run(scenario, 100);
    EXPECT_EQ(messages(trace), std::vector<std::string>{at(c.plays, message("Corvath4"))});
  }
}

struct SeriesCase {
  const char* label;
  std::vector<std::pair<double, int>> records;  // time, trigger state
  std::vector<std::string> calls;               // Sensor1's calls after its first tick
};

TEST(Vantor34Programs, Sensor1sSeriesPlaysFourCallsAndHidesAgainUnlessARecordRestartsOrStopsIt) {
  const std::string hide = own("Sim_Script_TvisibleOff", "Sensor1");
  // With 1 s ticks the series waits 30 ticks after the record (ticks 6 to 35 for a record at 5.5
  // s), then 20, 30, 30 and 30; a state-2 record at 40.5 s starts it over from tick 41, so
  // Corvath10 repeats at 70.
  const SeriesCase cases[] = {
      {"whole series",
       {{5.5, 2}},
       {at(35, message("Corvath10")), at(55, message("Corvath11")), at(85, message("Corvath12")),
        at(115, message("Corvath13")), at(145, hide)}},
      {"restarted after the first call",
       {{5.5, 2}, {40.5, 2}},
       {at(35, message("Corvath10")), at(70, message("Corvath10")), at(90, message("Corvath11")),
        at(120, message("Corvath12")), at(150, message("Corvath13")), at(180, hide)}},
      {"stopped by the single call",
       {{5.5, 2}, {60.5, 7}},
       {at(35, message("Corvath10")), at(55, message("Corvath11")), at(60.5, message("Corvath14"))}},
      {"stopped by the demolition",
       {{5.5, 2}, {60.5, 8}},
       {at(35, message("Corvath10")), at(55, message("Corvath11")), at(60.5, own("Sim_Script_Texplode", "Sensor1"))}},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Sensor1");
    for (const auto& [time, state] : c.records) scenario.setStates(time, "Sensor1", state, kEnded);
    // 250 s reaches past the restarted series' hide at 180 s, so any call after the last expected
    // one would show.
    const Trace trace = run(scenario, 250);
    std::vector<std::string> calls;
    for (const std::string& call : timeline(trace, {"Sim_Script_"})) {
      // Only the tick-1 hide is dropped; a hide that ends a series has a later time and stays in
      // the list.
      if (call != at(1, hide)) calls.push_back(call);
    }
    EXPECT_EQ(calls, c.calls);
  }
}

struct TimelineCase {
  const char* entity;
  double interval;
  std::vector<std::string> calls;  // over 1400 s
};

TEST(Vantor34Programs, MotionProgramsRunTheirTimelinesInWholeTicks) {
  auto hover = [](const char* entity, double t) { return at(t, own("Sim_Script_Mhover", entity)); };
  // Every wait rounds up to whole ticks: MI24_3's 460 s at 3 s a tick is 154 ticks, so its second
  // hover falls at 3 + 462 = 465, and MI24_4's 464 s is 155 ticks, giving 468.
  const TimelineCase cases[] = {
      // Hover, the path 10 ticks later, hover 560 ticks after that and every 800 s on.
      {"Jolly1",
       1.0,
       {hover("Jolly1", 1), at(11, trackPath("Jolly1", "JollyPath", 560)), hover("Jolly1", 571),
        hover("Jolly1", 1371)}},
      // 12 s counted by the path's tick, then 187 and 267 ticks of 3 s.
      {"Jolly1",
       3.0,
       {hover("Jolly1", 3), at(15, trackPath("Jolly1", "JollyPath", 560)), hover("Jolly1", 576),
        hover("Jolly1", 1377)}},
      {"Jolly2",
       1.0,
       {hover("Jolly2", 1), at(11, trackPath("Jolly2", "Jolly2P", 560)), hover("Jolly2", 571), hover("Jolly2", 1371)}},
      {"MI24_3", 1.0, {hover("MI24_3", 1), hover("MI24_3", 461)}},
      {"MI24_4", 1.0, {at(1, own("Sim_Script_TdisableCombat", "MI24_4")), hover("MI24_4", 1), hover("MI24_4", 465)}},
      {"MI24_3", 3.0, {hover("MI24_3", 3), hover("MI24_3", 465)}},
      {"MI24_4", 3.0, {at(3, own("Sim_Script_TdisableCombat", "MI24_4")), hover("MI24_4", 3), hover("MI24_4", 468)}},
  };
  for (const TimelineCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    // 1400 s reaches the 800 s repeat at 1371 or 1377 s but not the one after it.
    const Trace trace = run(scenario, 1400);
    // scriptsOf returns all of the entity's script calls, which is why MI24_4's first-tick trigger
    // call sits beside its hovers.
    EXPECT_EQ(scriptsOf(trace, c.entity), c.calls);
  }
}

TEST(Vantor34Programs, TheColumnLeavesOneVehicleEveryTwoSecondsInItsOrder) {
  // With 1 s ticks the waits are 470 s plus 2 s per place in the column. At 3 s a tick each wait
  // rounds up separately: Tank6's 474 s is exactly 158 ticks, the same count as Tank5's 472 s, so
  // the two leave together at 477.
  const std::pair<double, std::vector<double>> cases[] = {
      {1.0, {471, 473, 475, 477, 479, 481, 483}},
      // 157, 158, 158, 159, 160, 160 and 161 ticks of 3 s after the first.
      {3.0, {474, 477, 477, 480, 483, 483, 486}},
  };
  for (const auto& [interval, leaves] : cases) {
    SCOPED_TRACE(arg(interval));
    Scenario scenario;
    for (const std::string& vehicle : kColumn) scenario.add(vehicle, interval);
    const Trace trace = run(scenario, 900);
    std::vector<std::string> expected;
    // All seven hover on their first tick, in column order, before any of them leaves.
    for (const std::string& vehicle : kColumn) expected.push_back(at(interval, own("Sim_Script_Mhover", vehicle)));
    for (std::size_t i = 0; i < kColumn.size(); ++i) {
      expected.push_back(at(leaves[i], trackPath(kColumn[i], "Tankpath1", 380)));
    }
    EXPECT_EQ(timeline(trace, {"Sim_Script_M"}), expected);
  }
}

TEST(Vantor34Programs, MotionRecordsFlyHomeHoldTheColumnAndSendTheEnemyHelicoptersAtOnce) {
  Scenario scenario;
  scenario.addAll({"Jolly1", "Jolly2", "MI24_4", "Tank7", "Rio7"});
  // State 4 while hovering in state 3, twice; Jolly2's hold for good.
  scenario.setStates(600.5, "Jolly1", kEnded, 4).setStates(700.5, "Jolly1", kEnded, 4);
  scenario.setStates(600.5, "Jolly2", kEnded, 5);
  // Before their waits run out.
  scenario.setStates(300.5, "MI24_4", kEnded, 2);
  scenario.setStates(300.5, "Tank7", kEnded, 3).setStates(300.5, "Rio7", kEnded, 3);
  // 1500 s runs past the 1371 s hovers and the column's departures, so the expectations below also
  // show that those calls never come.
  const Trace trace = run(scenario, 1500);
  // Each state-4 record sends Jolly1 along JollyBack at once, and its 1371 s hover is gone.
  EXPECT_EQ(scriptsOf(trace, "Jolly1"), (std::vector<std::string>{
                                            at(1, own("Sim_Script_Mhover", "Jolly1")),
                                            at(11, trackPath("Jolly1", "JollyPath", 560)),
                                            at(571, own("Sim_Script_Mhover", "Jolly1")),
                                            at(600.5, trackPath("Jolly1", "JollyBack", 750)),
                                            at(700.5, trackPath("Jolly1", "JollyBack", 750)),
                                        }));
  // State 5 hovers at once and ends the timeline: there is no hover at 1371 s.
  EXPECT_EQ(scriptsOf(trace, "Jolly2"), (std::vector<std::string>{
                                            at(1, own("Sim_Script_Mhover", "Jolly2")),
                                            at(11, trackPath("Jolly2", "Jolly2P", 560)),
                                            at(571, own("Sim_Script_Mhover", "Jolly2")),
                                            at(600.5, own("Sim_Script_Mhover", "Jolly2")),
                                        }));
  // State 2 at 300.5 s flies EnChopper at once, ahead of the hover due at 465 s, which never
  // comes.
  EXPECT_EQ(scriptsOf(trace, "MI24_4"), (std::vector<std::string>{
                                            at(1, own("Sim_Script_TdisableCombat", "MI24_4")),
                                            at(1, own("Sim_Script_Mhover", "MI24_4")),
                                            at(300.5, trackPath("MI24_4", "EnChopper", 120)),
                                        }));
  for (const char* vehicle : {"Tank7", "Rio7"}) {
    std::vector<std::string> moves;
    // Only motion calls are compared, and state 3 makes these two hover at once; Tank7's departure
    // at 477 s and Rio7's at 483 s never come.
    for (const std::string& call : scriptsOf(trace, vehicle)) {
      if (call.find("Sim_Script_M") != std::string::npos) moves.push_back(call);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{at(1, own("Sim_Script_Mhover", vehicle)),
                                               at(300.5, own("Sim_Script_Mhover", vehicle))}))
        << vehicle;
  }
}

}  // namespace
}  // namespace vantor34_test
