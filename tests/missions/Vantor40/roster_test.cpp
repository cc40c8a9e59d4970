// The roster and its programs through the stand-in host: every class answers
// to its name, passive ones drop their first tick, and the records of the
// events reach the programs as each handleEvent shape says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor40_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// "<time> <function>" of the Sim_Script_ calls on that entity.
std::vector<std::string> scripts(const Trace& trace, std::string_view entity) {
  std::vector<std::string> calls;
  const std::string own = "(" + arg(idOf(entity)) + ")";
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.text.ends_with(own)) calls.push_back(arg(line.time) + " " + line.text.substr(11, line.text.find('(') - 11));
  }
  return calls;
}

TEST(Vantor40RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder).addAs("Corvette_1Character", 900).addAs("Red-Sensor Character", 901);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 37u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Corvette_1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Red-Sensor Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring(tick(id).substr(2)).empty());
    }
  }
}

TEST(Vantor40Programs, EachProgramActsOnItsFirstTickAndThenOnlyOnRecords) {
  struct Case {
    const char* entity;
    std::vector<std::pair<double, int>> triggers;  // set-states records: time, trigger state
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Blue_Hangar", {}, {"1 TshieldOn"}},
      {"Red_Sensor", {}, {"1 TvisibleOff"}},
      {"Red_Plane", {{3.5, 2}, {6.5, 1}, {6.5, 1}}, {"1 TshieldOn", "3.5 TshieldOff", "6.5 TshieldOn", "6.5 TshieldOn"}},
      // Before the first tick: state 2 acts at once, and state 1 never runs.
      {"Blue_Plane", {{0.5, 2}}, {"0.5 TshieldOff"}},
      // The program ended on its first tick without acting; a record restarts it.
      {"Red_SA6_L_B1", {{4.5, 2}, {7.5, 2}}, {"4.5 TdisableCombat", "7.5 TdisableCombat"}},
      // State 1 of an armed site does nothing.
      {"Blue_SA6_R_L1", {{4.5, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto& [at, state] : c.triggers) scenario.setStates(at, c.entity, state, kEnded);
    const Trace trace = run(scenario, 10);
    EXPECT_EQ(scripts(trace, c.entity), c.expected);
  }
}

TEST(Vantor40Programs, ASuspendRecordFreezesAnArmedSitesProgramWhileItsSiteBehaviourKeepsFighting) {
  Scenario scenario;
  scenario.add("Red_SA6_L_1")
      .deliver(2.5, "Red_SA6_L_1", {{"type", 5}})
      .setStates(3.5, "Red_SA6_L_1", 2, kEnded)
      .deliver(6.5, "Red_SA6_L_1", {{"type", 6}});
  const Trace trace = run(scenario, 9);
  // The stored state acts on the first tick after the resume record.
  EXPECT_EQ(scripts(trace, "Red_SA6_L_1"), std::vector<std::string>{"7 TdisableCombat"});
  const std::string ticked = tick(idOf("Red_SA6_L_1")).substr(2);
  const std::vector<std::string> before = trace.callsDuring(ticked, 2);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(trace.callsDuring(ticked, 4), before);  // the site behaviour's update goes on
  EXPECT_EQ(trace.timesOf(tick(idOf("Red_SA6_L_1"))), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Vantor40Programs, ARecordToASuspendedPlaneIsDroppedAndItKeepsItsShield) {
  Scenario scenario;
  scenario.add("Blue_Plane")
      .suspend(2.5, "Blue_Plane")
      .setStates(3.5, "Blue_Plane", 2, kEnded)
      .resume(4.5, "Blue_Plane")
      .setStates(6.5, "Blue_Plane", 2, kEnded);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(scripts(trace, "Blue_Plane"), (std::vector<std::string>{"1 TshieldOn", "6.5 TshieldOff"}));
}

}  // namespace
}  // namespace vantor40_test
