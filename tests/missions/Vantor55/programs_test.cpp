// The trigger programs through the stand-in host: ticks and records against
// the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor55_test {
namespace {

using Calls = std::vector<std::string>;

std::string launch(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}

// A state acts on the first tick at which its countdown is at or below 0,
// and each wait starts afresh at its full value.
TEST(Vantor55ProgramsInHost,
     TheAAASitesFireAtTheLeadStrikeAircraftOnTheirOwnTimers) {
  struct Case {
    const char *entity;
    double interval;
    std::vector<int> ticks; // of the first three launches
  };
  const Case cases[] = {
      {"AAA3", 1.0, {181, 211, 241}},
      {"AAA4", 1.0, {211, 241, 271}},
      // 180 s at 4 s a tick: the 46th tick; 30 s: every 8th tick after it.
      {"AAA3", 4.0, {46, 54, 62}},
      // 210 s at 7 s: the 31st tick, then every 5th (35 s).
      {"AAA4", 7.0, {31, 36, 41}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, c.interval * (c.ticks.back() + 0.5));
    Calls expected;
    for (double time : atTicks(c.ticks, c.interval))
      expected.push_back(at(time, launch(c.entity, "Buick_1", 0)));
    EXPECT_EQ(scriptsOf(trace, c.entity), expected);
  }
}

TEST(Vantor55ProgramsInHost, FirstTicksOfTheProgramsThatActOnTheirOwn) {
  Scenario scenario;
  scenario.addAll({"Fac3", "SA6_L1", "SA6_L5", "SA6_R2", "Sen1"});
  const Trace trace = run(scenario, 170);
  EXPECT_TRUE(scriptsOf(trace, "Fac3").empty());
  EXPECT_TRUE(scriptsOf(trace, "SA6_R2").empty());
  EXPECT_EQ(scriptsOf(trace, "SA6_L1"),
            Calls{at(1, script("TenableCombat", "SA6_L1"))});
  EXPECT_EQ(scriptsOf(trace, "SA6_L5"),
            Calls{at(1, script("TenableCombat", "SA6_L5"))});
  EXPECT_EQ(scriptsOf(trace, "Sen1"), Calls{at(6, message("Quessel1"))});
  // The ids each program looks up at attach, in order.
  Calls lookups;
  for (const std::string &call :
       trace.callsDuring("attach " + arg(idOf("Sen1"))))
    if (call.starts_with("Sim_Behavior_Get"))
      lookups.push_back(call);
  Calls expected;
  for (const char *s : {"Quessel1", "Quessel14", "Quessel17"})
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(s)}) + " = " +
                       arg(soundIdOf(s)));
  EXPECT_EQ(lookups, expected);
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("SA6_L5"))).back(),
            callText("Sim_Behavior_GetEntityId", {str("Corvette_2")}) + " = " +
                arg(idOf("Corvette_2")));
}

// A state set by a record acts within the handling of that record; its
// waits then count down on the owner's ticks.
TEST(Vantor55ProgramsInHost, StatesSetByRecordsRunTheirRows) {
  struct Case {
    const char *label;
    const char *entity;
    std::vector<std::pair<double, int>> triggerStates; // time, state
    double until;
    Calls expected;
  };
  const Case cases[] = {
      {"Fac3 state 2",
       "Fac3",
       {{10.5, 2}},
       60,
       {at(30, message("Quessel17")), at(45, message("Quessel17"))}},
      // Set again within the wait, the 20 s start over.
      {"Fac3 state 2 twice",
       "Fac3",
       {{10.5, 2}, {20.5, 2}},
       60,
       {at(40, message("Quessel17")), at(55, message("Quessel17"))}},
      {"Sen1 state 5", "Sen1", {{2.5, 5}}, 20, {at(2.5, message("Quessel17"))}},
      {"Sen1 state 3",
       "Sen1",
       {{10.5, 3}},
       20,
       {at(6, message("Quessel1")), at(15, message("Quessel14"))}},
      // State 3 within the opening wait replaces it: no "Quessel1".
      {"Sen1 state 3 early",
       "Sen1",
       {{2.5, 3}},
       20,
       {at(7, message("Quessel14"))}},
      {"SA6_R2 state 2",
       "SA6_R2",
       {{3.5, 2}},
       6,
       {at(3.5, callText("Sim_Script_TdisplayText",
                         {arg(idOf("SA6_R2")), str("Switch to Buick!")}))}},
      // Combat off, then still one shot at the strike aircraft.
      {"SA6_L1 states 2 then 3",
       "SA6_L1",
       {{3.5, 2}, {5.5, 3}},
       8,
       {at(1, script("TenableCombat", "SA6_L1")),
        at(3.5, script("TdisableCombat", "SA6_L1")),
        at(5.5, launch("SA6_L1", "Corvette_1", 1))}},
      {"SA6_L5 state 3",
       "SA6_L5",
       {{3.5, 3}},
       8,
       {at(1, script("TenableCombat", "SA6_L5")),
        at(3.5, launch("SA6_L5", "Corvette_2", 1))}},
      // A record with the default -2 ends even a repeating program.
      {"AAA3 ended", "AAA3", {{100.5, kEnded}}, 250, {}},
      {"AAA3 state 2 at once",
       "AAA3",
       {{100.5, 2}},
       140,
       {at(100.5, launch("AAA3", "Buick_1", 0)),
        at(130, launch("AAA3", "Buick_1", 0))}},
      // A state the program lacks leaves it idle until another is set.
      {"Sen1 unlisted state",
       "Sen1",
       {{2.5, 7}, {10.5, 5}},
       20,
       {at(10.5, message("Quessel17"))}},
      {"AAA4 unlisted state", "AAA4", {{10.5, 4}}, 250, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto &[time, state] : c.triggerStates)
      scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

TEST(Vantor55ProgramsInHost, WaitsCountDownByTheCallInterval) {
  Scenario scenario;
  // 20 s at 3 s a tick: the 7th tick after the record; 15 s: the 5th after
  // that.
  scenario.add("Fac3", 3.0).setStates(10.5, "Fac3", 2, kEnded);
  EXPECT_EQ(
      scriptsOf(run(scenario, 70), "Fac3"),
      (Calls{at(30, message("Quessel17")), at(45, message("Quessel17"))}));
  Scenario sen1;
  // 5 s at 3 s a tick: the opening message on the third tick.
  sen1.add("Sen1", 3.0);
  EXPECT_EQ(scriptsOf(run(sen1, 20), "Sen1"),
            Calls{at(9, message("Quessel1"))});
}

} // namespace
} // namespace vantor55_test
