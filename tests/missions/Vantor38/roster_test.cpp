// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor38_test {
namespace {

constexpr int kCommand = runtime::kEventCommand;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }
std::string launch(std::string_view helicopter, std::string_view transport) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(helicopter)), arg(idOf(transport)), "1"});
}

TEST(Vantor38RosterInHost, EveryClassAnswersToItsNameAndOnlyThePassiveMarkerStopsTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Spaces go, underscores stay, case counts.
  scenario.addAs("Transport_1 Character", 900).addAs("transport_1Character", 901).addAs("Transport1Character", 902);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 26u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Transport_1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"transport_1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Transport1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

TEST(Vantor38RosterInHost, ACommandReachesOnlyTankBehaviourAndIsIgnoredByTheMarkers) {
  const char* entities[] = {"Helicopter_2", "Transport_3", "Sensor", "Sensor2"};
  Scenario scenario;
  for (const char* entity : entities) scenario.add(entity).deliver(2.5, entity, {{"type", kCommand}, {"command", 18}});
  const Trace trace = run(scenario, 4);
  for (const char* entity : {"Helicopter_2", "Transport_3"}) {
    SCOPED_TRACE(entity);
    // The command updates TankBehavior once, between ticks; no program acts and nothing is rescheduled.
    EXPECT_EQ(trace.timesOf(endCycle(entity)), (std::vector<double>{1, 2, 2.5, 3, 4}));
    for (const std::string& call : trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,18,-1,3}", 2.5)) {
      EXPECT_FALSE(call.starts_with("Sim_Script_")) << call;
      EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule")) << call;
    }
  }
  for (const char* entity : {"Sensor", "Sensor2"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,18,-1,3}", 2.5).empty()) << entity;
  }
}

TEST(Vantor38RosterInHost, ASetStatesRecordSetsBothProgramsOfAHelicopterAndTheFieldLeftAtMinusTwoEndsOne) {
  struct Case {
    const char* label;
    int triggerState;
    int motionState;
    std::vector<std::string> expected;  // Helicopter_1's program calls after its first tick's hover
  };
  const Case cases[] = {
      // The launch at once; the motion program ends: no path at 171, no later hover.
      {"trigger 2", 2, kEnded, {at(10.5, launch("Helicopter_1", "Transport_1"))}},
      // The path at once and its wait; the trigger program ends: no launch at 376.
      {"motion 2",
       kEnded,
       2,
       {at(10.5, path("Helicopter_1", "Path_ForHli1", 200)),
        at(210, callText("Sim_Script_MyawToTarget", {arg(idOf("Helicopter_1")), arg(idOf("Transport_1"))})),
        at(211, script("Mhover", "Helicopter_1"))}},
      // State 1 restarts the 375.0 s wait from the record: 374 ticks from 11 on.
      {"trigger 1", 1, kEnded, {at(385, launch("Helicopter_1", "Transport_1"))}},
      // Both fields: the trigger first, then the motion program.
      {"both", 2, 4, {at(10.5, launch("Helicopter_1", "Transport_1")), at(10.5, script("Mhover", "Helicopter_1"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Helicopter_1").setStates(10.5, "Helicopter_1", c.triggerState, c.motionState);
    std::vector<std::string> expected = {at(1, script("Mhover", "Helicopter_1"))};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(scriptsOf(run(scenario, 500), "Helicopter_1"), expected);
  }
}

TEST(Vantor38RosterInHost, ATransportAndTheRunwayMarkerTakeOnlyTheirOwnProgramsField) {
  Scenario scenario;
  scenario.add("Transport_2").add("Sensor");
  // The transport's motion takes 3; the marker's trigger takes 1 and turns invisible again.
  scenario.setStates(10.5, "Transport_2", 5, 3).setStates(10.5, "Sensor", 1, 3);
  // A record that names only the trigger field ends the transport's program.
  scenario.setStates(20.5, "Transport_2", 2, kEnded);
  const Trace trace = run(scenario, 400);
  EXPECT_EQ(scriptsOf(trace, "Transport_2"),
            (std::vector<std::string>{at(1, path("Transport_2", "Path_ForTransport2", 200)),
                                      at(10.5, path("Transport_2", "Park_Tr2", 20))}));
  EXPECT_EQ(scriptsOf(trace, "Sensor"), (std::vector<std::string>{at(1, script("TvisibleOff", "Sensor")),
                                                                  at(10.5, script("TvisibleOff", "Sensor"))}));
}

TEST(Vantor38RosterInHost, SuspendRecordsReachTheTriggerThenTheMotionProgramButNotTankBehaviour) {
  Scenario scenario;
  scenario.add("Helicopter_3").add("Transport_1");
  for (const char* entity : {"Helicopter_3", "Transport_1"}) {
    scenario.deliver(1.5, entity, {{"type", runtime::kEventSuspend}})
        .deliver(11.5, entity, {{"type", runtime::kEventResume}});
  }
  const Trace trace = run(scenario, 400);
  // Ten ticks (2 to 11) are lost to every wait.
  EXPECT_EQ(scriptsOf(trace, "Helicopter_3"),
            (std::vector<std::string>{
                at(1, script("Mhover", "Helicopter_3")), at(1.5, script("Sleep", "Helicopter_3")),
                at(11.5, script("WakeUp", "Helicopter_3")), at(181, path("Helicopter_3", "Path_ForHli3", 200)),
                at(381, callText("Sim_Script_MyawToTarget", {arg(idOf("Helicopter_3")), arg(idOf("Transport_3"))})),
                at(382, script("Mhover", "Helicopter_3")), at(391, launch("Helicopter_3", "Transport_3"))}));
  EXPECT_EQ(scriptsOf(trace, "Transport_1"),
            (std::vector<std::string>{
                at(1, path("Transport_1", "Path_ForTransport1", 100)), at(1.5, script("Sleep", "Transport_1")),
                at(11.5, script("WakeUp", "Transport_1")), at(111, path("Transport_1", "Taxi", 70)),
                at(181, path("Transport_1", "Park_Tr1", 10)), at(191, script("Mhover", "Transport_1"))}));
  for (const char* entity : {"Helicopter_3", "Transport_1"}) {
    EXPECT_EQ(trace.count(endCycle(entity)), 400u) << entity;  // TankBehavior on every tick
  }
}

}  // namespace
}  // namespace vantor38_test
