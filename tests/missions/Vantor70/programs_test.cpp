// The trigger and motion programs through the stand-in host, as timelines of
// their host calls at call intervals 1.0 and 3.0, with the states that the
// events' records set. Only the programs' calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor70_test {
namespace {

using Calls = std::vector<std::string>;

// Only calls whose text begins with one of these prefixes reach the timelines, so the library
// behaviours' Sim_Behavior_ and Sim_BConditions_ calls drop out and only the programs' own calls
// are compared.
const std::vector<std::string> kProgramCalls = {"Sim_Script_", "Sim_Actions_SetDesignation("};

// Builds the text of a call whose only argument is the entity's id, the form shared by hover,
// disable-combat, sleep and wake-up.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string hover(std::string_view entity) { return own("Sim_Script_Mhover", entity); }
std::string designate(std::string_view entity) {
  // The designation call carries the entity's id and then 1.
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), "1"});
}
std::string path(std::string_view entity, std::string_view name, double seconds) {
  // The path call carries the id, the quoted path name, the fixed arguments 1, 0, 0, 0 and last
  // the wait in seconds that the timelines count down.
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}

// One single-entity scenario: the entity ticks every interval seconds, receives the records, runs
// until the given time, and must produce exactly the stamped calls.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  // Each entry is a time, then the trigger state and the motion state, in that order, as check
  // passes them to setStates.
  std::vector<std::pair<double, std::pair<int, int>>> records;  // set-states at those times
  double until;
  Calls calls;
};

void check(const Case& c) {
  // All cases run inside one test, so the label tells which case a failure belongs to.
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  // Every record is scheduled before the run starts, each at its own time.
  for (const auto& [time, states] : c.records) scenario.setStates(time, c.entity, states.first, states.second);
  // Whole vectors are compared, so an extra, missing or reordered call fails the case.
  EXPECT_EQ(stampedCalls(run(scenario, c.until), kProgramCalls), c.calls);
}

// At 1 s a tick, an N-second wait runs out on the Nth tick after it starts: a 450 s path started
// at tick 1 ends with the hover at 451, and one started by the record at 10.5 ends at 410, since
// the first tick counted is 11.
TEST(Vantor70Programs, TimelinesAtOneSecondTicks) {
  const Case cases[] = {
      {"headquarters mark themselves at the first tick", "EnemyHQ3", 1.0, {}, 5, {at(1, designate("EnemyHQ3"))}},
      {"headquarters: state 1 marks again, state 2 and 3 do nothing",
       "EnemyHQ1",
       1.0,
       {{2.5, {1, kEnded}}, {3.5, {2, kEnded}}, {4.5, {3, kEnded}}, {5.5, {1, kEnded}}},
       8,
       {at(1, designate("EnemyHQ1")), at(2.5, designate("EnemyHQ1")), at(5.5, designate("EnemyHQ1"))}},
      {"EnemyHQ5 is marked only by state 2",
       "EnemyHQ5",
       1.0,
       {{4.5, {2, kEnded}}},
       8,
       {at(4.5, designate("EnemyHQ5"))}},
      {"attack helicopter",
       "Comanch_1",
       1.0,
       {},
       460,
       {at(1, path("Comanch_1", "Path_Comanch1", 450)), at(451, hover("Comanch_1"))}},
      {"enemy helicopter",
       "Mi-24_1_1",
       1.0,
       {},
       430,
       {at(1, hover("Mi-24_1_1")), at(21, path("Mi-24_1_1", "Path_Mi1", 400)), at(421, hover("Mi-24_1_1"))}},
      {"ground force: holds, then advances on motionState 2",
       "Force_1",
       1.0,
       {{10.5, {kEnded, 2}}},
       420,
       {at(1, hover("Force_1")), at(10.5, path("Force_1", "Path_Force1", 400)), at(410, hover("Force_1"))}},
      {"ground force: a second record restarts the path",
       "Force_4",
       1.0,
       {{10.5, {kEnded, 2}}, {100.5, {kEnded, 2}}},
       520,
       {at(1, hover("Force_4")), at(10.5, path("Force_4", "Path_Force4", 400)),
        at(100.5, path("Force_4", "Path_Force4", 400)), at(500, hover("Force_4"))}},
      {"ground force: state 4 has no row and stays, -2 ends the path",
       "Force_2",
       1.0,
       {{5.5, {kEnded, 4}}, {10.5, {kEnded, 2}}, {20.5, {kEnded, kEnded}}},
       450,
       {at(1, hover("Force_2")), at(10.5, path("Force_2", "Path_Force2", 400))}},
      {"SAM site out of combat at the first tick and on state 1",
       "SAM_1_1",
       1.0,
       {{3.5, {1, kEnded}}, {4.5, {2, kEnded}}},
       6,
       {at(1, own("Sim_Script_TdisableCombat", "SAM_1_1")), at(3.5, own("Sim_Script_TdisableCombat", "SAM_1_1"))}},
  };
  for (const Case& c : cases) check(c);
}

// At 3.0 s a tick a 20 s wait runs out on the 7th tick after it starts
// (20 - 7 x 3 = -1), a 450 s one on the 150th, a 400 s one on the 134th.
TEST(Vantor70Programs, TimelinesAtThreeSecondTicks) {
  // The first tick after a start counts as tick 1. For Force_6, the record at 10.5 starts the 400
  // s path, the next tick is 12, and the 134th tick is 12 + 133 x 3 = 411 = 3 x 137.
  const Case cases[] = {
      {"enemy helicopter",
       "Mi-24_1_3",
       3.0,
       {},
       3 * 150,
       {at(3, hover("Mi-24_1_3")), at(3 * 8, path("Mi-24_1_3", "Path_Mi1_3", 400)), at(3 * 142, hover("Mi-24_1_3"))}},
      {"attack helicopter",
       "Comanch_2",
       3.0,
       {},
       3 * 160,
       {at(3, path("Comanch_2", "Path_Comanch2", 450)), at(3 * 151, hover("Comanch_2"))}},
      {"ground force",
       "Force_6",
       3.0,
       {{10.5, {kEnded, 2}}},
       3 * 150,
       {at(3, hover("Force_6")), at(10.5, path("Force_6", "Path_Force6", 400)), at(3 * 137, hover("Force_6"))}},
  };
  for (const Case& c : cases) check(c);
}

// SAM_1_1's tick runs the site behaviour first, then the program, then reschedules.
TEST(Vantor70Programs, TheSamSiteBehaviourRunsBeforeItsProgram) {
  Scenario scenario;
  scenario.add("SAM_1_1");
  // Running to 1.5 covers only the first tick, at 1.
  const Trace trace = run(scenario, 1.5);
  const Calls calls = trace.callsDuring("handleEvent " + arg(idOf("SAM_1_1")) + " {-2,-2,0,-1,1}");
  // Three calls are needed before the last three are indexed.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3], own("Sim_Behavior_SetEndCycle", "SAM_1_1"));
  EXPECT_EQ(calls[calls.size() - 2], own("Sim_Script_TdisableCombat", "SAM_1_1"));
  EXPECT_EQ(calls.back(), callText("Sim_Behavior_Schedule", {arg(idOf("SAM_1_1")), "1", "{-2,-2,0,-1,1}"}));
  EXPECT_TRUE(calls.front().starts_with("Sim_BConditions_"));
}

}  // namespace
}  // namespace vantor70_test
