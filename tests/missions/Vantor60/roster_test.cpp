// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor60_test {
namespace {

using Calls = std::vector<std::string>;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

// The calls of a run without the host's own lines.
Calls callsOf(const Trace &trace) {
  Calls calls;
  for (const Line &line : trace.lines)
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor60RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("AAA4Character", 900).addAs("Sa6_1Launcher2", 901).addAs("Sa6_1Launcher1 Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 72u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"AAA4Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sa6_1Launcher2\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Sa6_1Launcher1 Character\" = 1"), 1u);
  for (const std::string &entity : kInitOrder) {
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

TEST(Vantor60RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char *entity;
    nlohmann::json record;
  };
  const nlohmann::json setTwo = {{"type", runtime::kEventSetStates}, {"triggerState", 2}};
  const Case cases[] = {
      {"Austin1", setTwo},
      {"ThirdMiG1", setTwo},
      {"Sa6_1Launcher2", setTwo},
      {"Sa6_1Launcher2", {{"type", runtime::kEventCommand}, {"command", 18}}},
      {"AutoAudio", {{"type", runtime::kEventCommand}, {"command", 18}}},
      {"AAA1", {{"type", runtime::kEventSuspend}}},
      {"SensorRunway1", {{"type", runtime::kEventFire}, {"eventIndex", 2}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 6);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    Scenario plain;
    plain.add(c.entity);
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 6)));
  }
}

TEST(Vantor60RosterInHost, TheLaunchersRecordsReachItsMembersByType) {
  // A command updates the SAM-site behaviour once, without a tick: its
  // weapons-safe code is the site behaviour's own TdisableCombat.
  Scenario command;
  command.add("Sa6_1Launcher1").deliver(2.5, "Sa6_1Launcher1", {{"type", runtime::kEventCommand}, {"command", 18}});
  const Trace commanded = run(command, 4);
  EXPECT_EQ(commanded.timesOf(endCycle("Sa6_1Launcher1")), (std::vector<double>{1, 2, 2.5, 3, 4}));
  EXPECT_EQ(commanded.count("Sim_Behavior_Schedule(" + arg(idOf("Sa6_1Launcher1")) + ", "), 5u);
  EXPECT_EQ(commanded.timesOf(script("TdisableCombat", "Sa6_1Launcher1")), std::vector<double>{2.5});

  // A suspend record holds the trigger program only: the state set meanwhile
  // acts on the first tick after the resume record, and the site behaviour
  // ends its cycle on every tick throughout.
  Scenario suspended;
  suspended.add("Sa6_1Launcher1")
      .deliver(1.5, "Sa6_1Launcher1", {{"type", runtime::kEventSuspend}})
      .setStates(2.5, "Sa6_1Launcher1", 2, kEnded)
      .deliver(4.5, "Sa6_1Launcher1", {{"type", runtime::kEventResume}});
  const Trace held = run(suspended, 6);
  EXPECT_EQ(held.timesOf(script("TdisableCombat", "Sa6_1Launcher1")), std::vector<double>{5});
  EXPECT_EQ(held.timesOf(endCycle("Sa6_1Launcher1")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(held.callsDuring("handleEvent " + arg(idOf("Sa6_1Launcher1")) + " {2,-2,0,-1,7}").empty());

  // Not suspended, the state acts on delivery; only triggerState is read.
  Scenario set;
  set.add("Sa6_1Launcher1").setStates(2.5, "Sa6_1Launcher1", 2, 5);
  EXPECT_EQ(run(set, 4).timesOf(script("TdisableCombat", "Sa6_1Launcher1")), std::vector<double>{2.5});
}

TEST(Vantor60RosterInHost, TheHostsSuspendStopsBothMembersAndTheTickChain) {
  Scenario scenario;
  scenario.add("Sa6_1Launcher1").suspend(1.5, "Sa6_1Launcher1").setStates(2.5, "Sa6_1Launcher1", 2, kEnded);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(trace.timesOf(endCycle("Sa6_1Launcher1")), std::vector<double>{1});
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Sa6_1Launcher1")), 1.6).empty());
}

}  // namespace
}  // namespace vantor60_test
