// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick, and each handleEvent form passes
// a record only to the members it names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor20_test {
namespace {

using Calls = std::vector<std::string>;

std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " " + tickRecord(); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string record(int triggerState, int command, int type) {
  return "{" + arg(triggerState) + ",-2," + arg(command) + ",-1," + arg(type) + "}";
}
std::string delivered(std::string_view entity, const std::string& rec) {
  return "handleEvent " + arg(idOf(entity)) + " " + rec;
}

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor20RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("sensor Massege Character", 900).addAs("SensorMassegeCharacter", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"sensor Massege Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"SensorMassegeCharacter\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  // A passive character is handed every record and calls nothing.
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("A_Launch_2")) + " " + tickRecord()).empty());
}

// A site's tick runs its SAM behaviour, then its program; the set-states
// record reaches the program alone.
TEST(Vantor20RosterInHost, ASetStatesRecordReachesTheSiteProgramOnly) {
  for (const char* site : {"A_Launch_1", "B_Launch_4", "SAM_2"}) {
    SCOPED_TRACE(site);
    Scenario scenario;
    scenario.add(site).setStates(2.5, site, 2, kEnded).setStates(3.5, site, 2, kEnded);
    const Trace trace = run(scenario, 4);
    for (double time : {2.5, 3.5}) {
      EXPECT_EQ(trace.callsDuring(delivered(site, record(2, 0, 7)), time),
                Calls{own("Sim_Script_TdisableCombat", site)});
    }
    const Calls firstTick = trace.callsDuring(delivered(site, tickRecord()));
    ASSERT_GE(firstTick.size(), 2u);
    EXPECT_TRUE(firstTick.front().starts_with("Sim_BConditions_"));
    EXPECT_EQ(firstTick[firstTick.size() - 2], own("Sim_Behavior_SetEndCycle", site));
  }
}

// A command runs the site behaviour once, as its update would on a tick but
// without the program and without rescheduling; a trigger character ignores it.
TEST(Vantor20RosterInHost, ACommandReachesTheLibraryBehaviourOnly) {
  Scenario scenario;
  scenario.add("SAM_2").add("Dodge_Target").add("F15C_1");
  for (const char* entity : {"SAM_2", "Dodge_Target"}) scenario.deliver(2.5, entity, {{"type", 3}, {"command", 0}});
  scenario.deliver(3.5, "SAM_2", {{"type", 3}, {"command", 18}});
  const Trace trace = run(scenario, 4);
  Calls tickCalls = trace.callsDuring(delivered("SAM_2", tickRecord()), 2);
  ASSERT_FALSE(tickCalls.empty());
  tickCalls.pop_back();  // the reschedule; from the second tick on the program does nothing
  EXPECT_EQ(trace.callsDuring(delivered("SAM_2", record(kEnded, 0, 3))), tickCalls);
  // Command 18 is the site's own: it takes itself out of combat.
  const Calls disable = trace.callsDuring(delivered("SAM_2", record(kEnded, 18, 3)));
  EXPECT_NE(std::find(disable.begin(), disable.end(), own("Sim_Script_TdisableCombat", "SAM_2")), disable.end());
  EXPECT_TRUE(trace.callsDuring(delivered("Dodge_Target", record(kEnded, 0, 3))).empty());
}

// Suspend and resume records go to trigger programs only: a library
// character ignores them; "RunwayEXP" keeps ticking, but its program does
// nothing until it is resumed.
TEST(Vantor20RosterInHost, SuspendRecordsReachOnlyTriggerPrograms) {
  Scenario scenario;
  scenario.add("F15C_1").add("RunwayEXP");
  scenario.deliver(1.5, "F15C_1", {{"type", 5}}).deliver(1.5, "RunwayEXP", {{"type", 5}});
  scenario.setStates(2.5, "RunwayEXP", 2, kEnded).deliver(4.5, "RunwayEXP", {{"type", 6}});
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(trace.timesOf(own("Sim_Script_Texplode", "RunwayEXP")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(tick(idOf("RunwayEXP"))), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(trace.timesOf(tick(idOf("F15C_1"))), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(trace.callsDuring(delivered("F15C_1", record(kEnded, 0, 5))).empty());
}

}  // namespace
}  // namespace vantor20_test
