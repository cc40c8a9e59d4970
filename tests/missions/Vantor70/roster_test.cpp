// The roster through the stand-in host: every class answers to its name (the
// helicopters' with or without the hyphen), passive characters stop after
// one tick, and each handleEvent form passes a record only to the members it
// names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor70_test {
namespace {

using Calls = std::vector<std::string>;

std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " " + tickRecord(); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string record(int triggerState, int motionState, int command, int type) {
  return "{" + arg(triggerState) + "," + arg(motionState) + "," + arg(command) + ",-1," + arg(type) + "}";
}
std::string delivered(std::string_view entity, const std::string& rec) {
  return "handleEvent " + arg(idOf(entity)) + " " + rec;
}

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor70RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Mi24_1_2Character", 900).addAs("Mi-24_1_2 Character", 901).addAs("Mi_24_1_2Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Mi24_1_2Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Mi-24_1_2 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Mi_24_1_2Character\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Mhover", {"901"})), std::vector<double>{1});
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// A set-states record reaches each program through its own field only; the
// other field of the record is not read.
TEST(Vantor70RosterInHost, ASetStatesRecordIsReadThroughTheFieldOfTheProgram) {
  struct Case {
    const char* entity;
    int triggerState;
    int motionState;
    Calls calls;
  };
  const Case cases[] = {
      {"Force_1",
       1,
       2,
       {callText("Sim_Script_MtrackPath", {arg(idOf("Force_1")), str("Path_Force1"), "1", "0", "0", "0", "400"})}},
      {"Force_1", 2, kEnded, {}},
      {"EnemyHQ1", 1, 2, {callText("Sim_Actions_SetDesignation", {arg(idOf("EnemyHQ1")), "1"})}},
      {"EnemyHQ1", kEnded, 1, {}},
      {"SAM_1_1", 1, 3, {own("Sim_Script_TdisableCombat", "SAM_1_1")}},
      {"RedTank1", 1, 2, {}},
      {"EnemyHQ10", 1, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + arg(c.triggerState) + "/" + arg(c.motionState));
    Scenario scenario;
    scenario.add(c.entity).setStates(2.5, c.entity, c.triggerState, c.motionState);
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(delivered(c.entity, record(c.triggerState, c.motionState, 0, 7))), c.calls);
  }
}

// A command runs the library behaviour once, as on a tick but without the
// program and without rescheduling; a character without one ignores it.
TEST(Vantor70RosterInHost, ACommandReachesTheLibraryBehaviourOnly) {
  for (const char* entity : {"Comanch_1", "Force_1", "RedTank1"}) {
    SCOPED_TRACE(entity);
    Scenario scenario;
    scenario.add(entity).deliver(2.5, entity, {{"type", 3}, {"command", 17}});
    const Trace trace = run(scenario, 3);
    Calls tickCalls = trace.callsDuring(delivered(entity, tickRecord()), 2);
    ASSERT_FALSE(tickCalls.empty());
    EXPECT_EQ(tickCalls.back(), callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "1", tickRecord()}));
    tickCalls.pop_back();  // from the second tick on, the programs do nothing
    EXPECT_EQ(trace.callsDuring(delivered(entity, record(kEnded, kEnded, 17, 3))), tickCalls);
  }
  Scenario scenario;
  scenario.add("EnemyHQ1").deliver(2.5, "EnemyHQ1", {{"type", 3}, {"command", 17}});
  EXPECT_TRUE(run(scenario, 3).callsDuring(delivered("EnemyHQ1", record(kEnded, kEnded, 17, 3))).empty());
}

// Suspend and resume records reach the motion program, which puts its entity
// to sleep and wakes it; a library character ignores them.
TEST(Vantor70RosterInHost, SuspendAndResumeRecordsReachOnlyThePrograms) {
  Scenario scenario;
  scenario.add("Mi-24_1_1").add("RedTank1");
  for (const char* entity : {"Mi-24_1_1", "RedTank1"}) {
    scenario.deliver(5.5, entity, {{"type", 5}}).deliver(10.5, entity, {{"type", 6}});
  }
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(trace.callsDuring(delivered("Mi-24_1_1", record(kEnded, kEnded, 0, 5))),
            Calls{own("Sim_Script_Sleep", "Mi-24_1_1")});
  EXPECT_EQ(trace.callsDuring(delivered("Mi-24_1_1", record(kEnded, kEnded, 0, 6))),
            Calls{own("Sim_Script_WakeUp", "Mi-24_1_1")});
  // Five ticks of the 20 s wait are lost while suspended: the path starts at tick 26, not 21.
  EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath("), std::vector<double>{26});
  EXPECT_TRUE(trace.callsDuring(delivered("RedTank1", record(kEnded, kEnded, 0, 5))).empty());
  EXPECT_TRUE(trace.callsDuring(delivered("RedTank1", record(kEnded, kEnded, 0, 6))).empty());
}

}  // namespace
}  // namespace vantor70_test
