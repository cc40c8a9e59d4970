// The roster and its programs through the stand-in host: every class answers
// to its name, passive ones drop their first tick, the programs keep their
// timelines, and records reach the members as each handleEvent shape says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor16_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string script(const char* function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string path(std::string_view entity, const char* name, double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}
// "<time> <call>" of the entity's movement orders (hover and paths), in trace order.
std::vector<std::string> movements(const Trace& trace, std::string_view entity) {
  std::vector<std::string> moves;
  for (const Line& line : trace.filter({"Sim_Script_Mhover(", "Sim_Script_MtrackPath("})) {
    if (line.text.find("(" + arg(idOf(entity)) + ",") != std::string::npos ||
        line.text.find("(" + arg(idOf(entity)) + ")") != std::string::npos) {
      moves.push_back(arg(line.time) + " " + line.text);
    }
  }
  return moves;
}
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }

bool passive(const std::string& entity) {
  return entity.starts_with("Base_") || entity == "Red_SA3_Launcher2" || entity == "Red_SA3_Launcher3" ||
         entity == "Red_SA3_Launcher4" || entity == "Red_SA3_Radar" || entity == "Red_SA6_Launcher2" ||
         entity == "Red_SA6_Radar";
}

TEST(Vantor16RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder).addAs("Red_SA3_Launcher1 Character", 900).addAs("convoy1Character", 901);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Red_SA3_Launcher1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"convoy1Character\" = 0"), 1u);
  int passives = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)), (passive(entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive(entity)) {
      EXPECT_TRUE(trace.callsDuring(tick(id).substr(2)).empty());
      ++passives;
    }
  }
  EXPECT_EQ(passives, 18);
}

TEST(Vantor16Programs, TheColumnLeavesOneVehicleAfterAnotherAndEachTakesItsThreePaths) {
  // At call interval 1.0 every state acts on the tick its timer reaches exactly.
  for (const TextColumnVehicle& v : kColumnPrograms) {
    SCOPED_TRACE(v.entity);
    Scenario scenario;
    scenario.add(v.entity);
    const Trace trace = run(scenario, 400);
    const double start = 1 + v.hover, shared = start + v.toStart, end = shared + 300;
    EXPECT_EQ(movements(trace, v.entity),
              (std::vector<std::string>{
                  at(1, script("Sim_Script_Mhover", v.entity)), at(start, path(v.entity, v.start, v.toStart)),
                  at(shared, path(v.entity, "Convoy Path", 300.0)), at(end, path(v.entity, v.end, v.toEnd))}));
    // The vehicle's TankBehavior fights on after its program has ended.
    EXPECT_EQ(trace.count("Sim_BConditions_TargetDestroyed(" + arg(idOf(v.entity)) + ")"), 399u);
  }
}

TEST(Vantor16Programs, TheColumnCountsItsTimersInCallIntervals) {
  struct Case {
    const char* entity;
    double interval;
    std::vector<double> moves;  // hover, start path, "Convoy Path", end path
  };
  const Case cases[] = {
      // 1.0 s runs out on the next tick of 3.0 s; 8.0 s takes three ticks.
      {"Convoy1", 3.0, {3, 6, 15, 315}},
      {"Convoy4", 3.0, {3, 21, 42, 342}},
      {"Convoy5", 2.0, {2, 26, 50, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + std::to_string(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, 400);
    std::vector<double> times;
    for (const std::string& move : movements(trace, c.entity)) times.push_back(std::stod(move));
    EXPECT_EQ(times, c.moves);
  }
}

TEST(Vantor16Programs, AColumnVehiclesRecordsReachOnlyItsMotionProgram) {
  struct Case {
    const char* label;
    int triggerState;
    int motionState;
    std::vector<std::string> moves;
  };
  const Case cases[] = {
      // During the wait for "Start_3": motion -2 ends the program, no path ever follows.
      {"motion -2", kEnded, kEnded, {at(1, script("Sim_Script_Mhover", "Convoy3"))}},
      // A trigger-only record ends the motion program just the same.
      {"trigger only", 2, kEnded, {at(1, script("Sim_Script_Mhover", "Convoy3"))}},
      // Motion 3 acts at once and the column's timeline goes on from there.
      {"motion 3",
       kEnded,
       3,
       {at(1, script("Sim_Script_Mhover", "Convoy3")), at(5.5, path("Convoy3", "Convoy Path", 300.0)),
        at(305, path("Convoy3", "End_3", 20.0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Convoy3").setStates(5.5, "Convoy3", c.triggerState, c.motionState);
    const Trace trace = run(scenario, 400);
    EXPECT_EQ(movements(trace, "Convoy3"), c.moves);
    EXPECT_EQ(trace.count("Sim_BConditions_TargetDestroyed(" + arg(idOf("Convoy3")) + ")"), 399u);
  }
  // After its end a record restarts the program.
  Scenario scenario;
  scenario.add("Convoy1").setStates(320.5, "Convoy1", kEnded, 2);
  const Trace trace = run(scenario, 340);
  EXPECT_EQ(trace.timesOf(path("Convoy1", "Start_1", 8.0)), (std::vector<double>{2, 320.5}));
  EXPECT_EQ(trace.timesOf(path("Convoy1", "Convoy Path", 300.0)), (std::vector<double>{10, 328}));
}

TEST(Vantor16Programs, ASuspendRecordFreezesAVehiclesMotionProgramWhileItsTankBehaviorRunsOn) {
  Scenario scenario;
  scenario.add("Convoy2").deliver(3.5, "Convoy2", {{"type", 5}}).deliver(20.5, "Convoy2", {{"type", 6}});
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Convoy2")) + " {-2,-2,0,-1,5}"),
            std::vector<std::string>{script("Sim_Script_Sleep", "Convoy2")});
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Convoy2")) + " {-2,-2,0,-1,6}"),
            std::vector<std::string>{script("Sim_Script_WakeUp", "Convoy2")});
  // Two ticks of the 6.0 s wait go before the suspension, the other four from tick 21 on.
  EXPECT_EQ(trace.timesOf(path("Convoy2", "Start_2", 12.0)), std::vector<double>{24});
  // The TankBehavior is updated on every tick, suspended or not.
  EXPECT_EQ(trace.count("Sim_BConditions_TargetDestroyed(" + arg(idOf("Convoy2")) + ")"), 39u);
  EXPECT_EQ(trace.count("Sim_Behavior_SetEndCycle(" + arg(idOf("Convoy2")) + ")"), 40u);
}

TEST(Vantor16Programs, ACommandReachesOnlyTheLibraryBehaviour) {
  Scenario scenario;
  scenario.add("Convoy1").add("Red_SA6_Launcher1").add("Red_Win_Sensor");
  for (const char* entity : {"Convoy1", "Red_SA6_Launcher1", "Red_Win_Sensor"}) {
    scenario.deliver(1.5, entity, {{"type", 3}, {"command", 9}});
  }
  const Trace trace = run(scenario, 2);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Red_Win_Sensor")) + " {-2,-2,9,-1,3}").empty());
  for (const char* entity : {"Convoy1", "Red_SA6_Launcher1"}) {
    SCOPED_TRACE(entity);
    const std::vector<std::string> calls = trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,9,-1,3}");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), script("Sim_Behavior_SetEndCycle", entity));  // no program step, no second tick chain
  }
}

TEST(Vantor16Programs, TheRedWinSensorExplodes370SecondsAfterItsFirstTickWhatever) {
  for (double interval : {1.0, 4.0}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    scenario.addGlobal().add("Red_Win_Sensor", interval).addAll(kColumn);
    for (const std::string& vehicle : kColumn) scenario.destroy(50.5, vehicle);
    const Trace trace = run(scenario, 800);
    // At 1.0 on tick 371; at 4.0 on the first tick of 4.0 that reaches 370.0.
    EXPECT_EQ(trace.timesOf(script("Sim_Script_Texplode", "Red_Win_Sensor")),
              std::vector<double>{interval == 1.0 ? 371.0 : 376.0});
  }
}

TEST(Vantor16Programs, TriggerTwoActsAtOnceOnEachRecordAndTheFirstTickDoesNothing) {
  struct Case {
    const char* entity;
    const char* call;
  };
  for (const Case& c :
       {Case{"Blue_Win_Sensor", "Sim_Script_Texplode"}, Case{"Red_SA3_Launcher1", "Sim_Script_TdisableCombat"},
        Case{"Red_SA6_Launcher1", "Sim_Script_TdisableCombat"}}) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity).setStates(4.5, c.entity, 2, kEnded).setStates(7.5, c.entity, 2, kEnded);
    // A state the program does not have does nothing.
    scenario.setStates(9.5, c.entity, 3, kEnded);
    const Trace trace = run(scenario, 12);
    EXPECT_EQ(trace.timesOf(script(c.call, c.entity)), (std::vector<double>{4.5, 7.5}));
  }
}

}  // namespace
}  // namespace vantor16_test
