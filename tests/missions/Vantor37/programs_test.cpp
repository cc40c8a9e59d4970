// The trigger and motion programs through the stand-in host: the boats'
// motion timeline at call intervals 1.0 and 3.0, the missile boats' launch
// cycles after a set-states record, and what such a record does to a boat's
// motion program. A program's calls are read by the owner's entity id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor37_test {
namespace {

using Calls = std::vector<std::string>;

std::string hover(std::string_view boat) { return callText("Sim_Script_Mhover", {arg(idOf(boat))}); }
std::string path(const TextPath& p) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(p.boat)), str(p.path), "1", "0", "0", "0", arg(p.seconds)});
}
std::string launch(std::string_view boat, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(boat)), arg(idOf(target)), arg(flag)});
}

// "<time> <call>" of every Sim_Script_ call whose first argument is the
// entity's id, in trace order.
Calls scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0) continue;
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')') calls.push_back(at(line.time, line.text));
  }
  return calls;
}

TEST(Vantor37Programs, EachBoatHoversTakesItsPathAfter120SecondsAndHoversWhenThePathTimeIsUp) {
  struct Timeline {
    double interval;
    int pathTick;
    std::vector<int> hoverTick;  // the second hover, RedBoat1 to RedBoat7; 0 for none
  };
  const Timeline cases[] = {
      {1.0, 121, {421, 421, 421, 421, 421, 0, 471}},
      // 120 s and 300 s are whole numbers of 3 s ticks; 350 s rounds up a tick.
      {3.0, 41, {141, 141, 141, 141, 141, 0, 158}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE("call interval " + arg(c.interval));
    Scenario scenario;
    for (const TextPath& p : kPaths) scenario.add(p.boat, c.interval);
    const Trace trace = run(scenario, 520);
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
      SCOPED_TRACE(kPaths[i].boat);
      Calls expected = {at(c.interval, hover(kPaths[i].boat)), at(c.pathTick * c.interval, path(kPaths[i]))};
      if (c.hoverTick[i] != 0) expected.push_back(at(c.hoverTick[i] * c.interval, hover(kPaths[i].boat)));
      EXPECT_EQ(scriptsOf(trace, kPaths[i].boat), expected);
    }
  }
}

TEST(Vantor37Programs, TriggerState2LaunchesAtOnceThenEveryTenSecondsAndEndsTheMotionProgram) {
  struct Case {
    double interval;
    std::vector<double> launches;
  };
  const Case cases[] = {
      // The record comes at 10.5: the tenth tick after it is at 20.
      {1.0, {10.5, 20, 30, 40, 50}},
      // At 3.0 the fourth tick after it, at 21.
      {3.0, {10.5, 21, 33, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("call interval " + arg(c.interval));
    Scenario scenario;
    scenario.add("RedBoat1", c.interval).setStates(10.5, "RedBoat1", 2, kEnded);
    const Trace trace = run(scenario, 50);
    Calls expected = {at(c.interval, hover("RedBoat1"))};
    for (double t : c.launches) expected.push_back(at(t, launch("RedBoat1", "Austin_1", 0)));
    EXPECT_EQ(scriptsOf(trace, "RedBoat1"), expected);
  }
  // Run on past the path's time: the path never comes, nor a second hover.
  Scenario scenario;
  scenario.add("RedBoat1").setStates(10.5, "RedBoat1", 2, kEnded);
  const Trace trace = run(scenario, 500);
  EXPECT_EQ(trace.count("Sim_Script_MtrackPath"), 0u);
  EXPECT_EQ(trace.count(hover("RedBoat1")), 1u);
  EXPECT_EQ(trace.count(launch("RedBoat1", "Austin_1", 0)), 50u);
}

TEST(Vantor37Programs, EachLaunchingStateLaunchesAtItsTargetWithItsFlag) {
  struct Case {
    const char* boat;
    int state;
    const char* target;
    int flag;
  };
  const Case cases[] = {
      {"RedBoat1", 2, "Austin_1", 0}, {"RedBoat1", 3, "Buick_1", 0}, {"RedBoat1", 4, "Buick_1", 0},
      {"RedBoat1", 5, "Austin_2", 1}, {"RedBoat1", 6, "Buick_2", 1}, {"RedBoat2", 2, "Austin_1", 0},
      {"RedBoat2", 3, "Austin_1", 0}, {"RedBoat2", 4, "Buick_1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.boat) + " state " + std::to_string(c.state));
    Scenario scenario;
    scenario.add(c.boat).setStates(10.5, c.boat, c.state, kEnded);
    const Trace trace = run(scenario, 25);
    EXPECT_EQ(scriptsOf(trace, c.boat), (Calls{at(1, hover(c.boat)), at(10.5, launch(c.boat, c.target, c.flag)),
                                               at(20, launch(c.boat, c.target, c.flag))}));
  }
}

TEST(Vantor37Programs, ANewStateReplacesTheLaunchCycleAndState1StopsIt) {
  Scenario scenario;
  scenario.add("RedBoat2")
      .setStates(10.5, "RedBoat2", 2, kEnded)
      .setStates(15.5, "RedBoat2", 4, kEnded)
      .setStates(30.5, "RedBoat2", 1, kEnded)
      .setStates(40.5, "RedBoat2", 7, kEnded);
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(scriptsOf(trace, "RedBoat2"),
            (Calls{at(1, hover("RedBoat2")), at(10.5, launch("RedBoat2", "Austin_1", 0)),
                   at(15.5, launch("RedBoat2", "Buick_1", 0)), at(25, launch("RedBoat2", "Buick_1", 0))}));
}

TEST(Vantor37Programs, ARecordToABoatWithoutTriggerChangesOnlyItsMotionProgram) {
  Scenario scenario;
  scenario.add("RedBoat3").setStates(10.5, "RedBoat3", 5, 3);
  const Trace trace = run(scenario, 500);
  // State 3 hovers at once and ends the program: no path comes.
  EXPECT_EQ(scriptsOf(trace, "RedBoat3"), (Calls{at(1, hover("RedBoat3")), at(10.5, hover("RedBoat3"))}));
  // The boat's own behaviour runs on.
  EXPECT_EQ(trace.count(callText("Sim_BConditions_TargetIsHuman", {arg(idOf("RedBoat3"))})), 500u);
}

TEST(Vantor37Programs, APassiveCharacterDropsItsFirstTickAndEveryRecord) {
  Scenario scenario;
  scenario.add("Hut1").add("Dipon2").deliver(3, "Hut1", {{"type", 3}, {"command", 9}}).setStates(4, "Dipon2", 2, 2);
  const Trace trace = run(scenario, 20);
  for (const char* entity : {"Hut1", "Dipon2"}) {
    SCOPED_TRACE(entity);
    const std::string id = arg(idOf(entity));
    // The tick that start schedules is the only one.
    EXPECT_EQ(trace.count(callText("Sim_Behavior_Schedule", {id, "1", "{-2,-2,0,-1,1}"})), 1u);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + id + " {-2,-2,0,-1,1}").empty());
  }
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Hut1")) + " {-2,-2,9,-1,3}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Dipon2")) + " {2,2,0,-1,7}").empty());
}

TEST(Vantor37Programs, ACommandRecordToABoatRunsOneMoreCycleWithoutAnotherTick) {
  Scenario scenario;
  scenario.add("RedBoat8").deliver(3.5, "RedBoat8", {{"type", 3}, {"command", 9}});
  const Trace trace = run(scenario, 5);
  const std::string id = arg(idOf("RedBoat8"));
  const Calls cycle = {callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
                       callText("Sim_BActions_NextAirTarget", {id}),
                       callText("Sim_BConditions_TargetRange", {id}) + " = 0",
                       callText("Sim_Conditions_GetLastBehaviorApiError", {}) + " = 0",
                       callText("Sim_BActions_StartCombat", {id}),
                       callText("Sim_Behavior_SetEndCycle", {id})};
  EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {-2,-2,9,-1,3}"), cycle);
  Calls tick = cycle;
  tick.push_back(callText("Sim_Behavior_Schedule", {id, "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {-2,-2,0,-1,1}", 3.5), tick);
}

}  // namespace
}  // namespace vantor37_test
