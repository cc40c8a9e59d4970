// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor68_test {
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

TEST(Vantor68RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Case matters; the name is normalised before the look-up.
  scenario.addAs("camp1Character", 900).addAs("Camp 10 Character", 901).addAs("Camp22Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 67u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"camp1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Camp 10 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Camp22Character\" = 0"), 1u);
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

TEST(Vantor68RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char *entity;
    nlohmann::json record;
  };
  const nlohmann::json setTwo = {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}};
  const nlohmann::json command = {{"type", runtime::kEventCommand}, {"command", 18}};
  const Case cases[] = {
      {"Transport1", setTwo},
      {"Camp4", setTwo},
      {"Camp4", command},
      {"Convoy1", command},
      {"Sensor1", command},
      {"Buick1", {{"type", runtime::kEventSuspend}}},
      {"Heli1", {{"type", runtime::kEventFire}, {"eventIndex", 4}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(20.5, c.entity, c.record);
    const Trace trace = run(scenario, 25);
    Scenario plain;
    plain.add(c.entity);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(c.entity)), 20.5).empty());
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 25)));
  }
}

TEST(Vantor68RosterInHost, TheLaunchersRecordsReachItsMembersByType) {
  // A command updates the SAM-site behaviour once, without a tick; its
  // weapons-safe code is the site behaviour's own TdisableCombat.
  Scenario command;
  command.add("Sa6_1Launcher1").deliver(2.5, "Sa6_1Launcher1", {{"type", runtime::kEventCommand}, {"command", 18}});
  const Trace commanded = run(command, 4);
  EXPECT_EQ(commanded.timesOf(endCycle("Sa6_1Launcher1")), (std::vector<double>{1, 2, 2.5, 3, 4}));
  EXPECT_EQ(commanded.count("Sim_Behavior_Schedule(" + arg(idOf("Sa6_1Launcher1")) + ", "), 5u);

  // A suspend record holds the trigger program only.
  Scenario suspended;
  suspended.add("Sa6_1Launcher1")
      .deliver(1.5, "Sa6_1Launcher1", {{"type", runtime::kEventSuspend}})
      .setStates(2.5, "Sa6_1Launcher1", 2, kEnded)
      .deliver(4.5, "Sa6_1Launcher1", {{"type", runtime::kEventResume}});
  const Trace held = run(suspended, 6);
  EXPECT_EQ(held.timesOf(script("TdisableCombat", "Sa6_1Launcher1")), std::vector<double>{5});
  EXPECT_EQ(held.timesOf(endCycle("Sa6_1Launcher1")), (std::vector<double>{1, 2, 3, 4, 5, 6}));

  // The host's suspend reaches both members and ends the tick chain.
  Scenario host;
  host.add("Sa6_1Launcher1").suspend(1.5, "Sa6_1Launcher1").setStates(2.5, "Sa6_1Launcher1", 2, kEnded);
  const Trace stopped = run(host, 5);
  EXPECT_EQ(stopped.timesOf(endCycle("Sa6_1Launcher1")), std::vector<double>{1});
  EXPECT_TRUE(stopped.callsDuring("handleEvent " + arg(idOf("Sa6_1Launcher1")), 1.6).empty());
}

TEST(Vantor68RosterInHost, AMotionCharactersSuspendRecordsPutItToSleepAndWakeIt) {
  Scenario scenario;
  scenario.add("Convoy3")
      .deliver(1.5, "Convoy3", {{"type", runtime::kEventSuspend}})
      .setStates(2.5, "Convoy3", 9, 2)
      .deliver(4.5, "Convoy3", {{"type", runtime::kEventResume}});
  // State 2 waits for the first tick after the resume; its 10.0 s from there.
  EXPECT_EQ(scriptsOf(run(scenario, 20), "Convoy3"),
            (Calls{at(1, script("Mhover", "Convoy3")), at(1.5, script("Sleep", "Convoy3")),
                   at(4.5, script("WakeUp", "Convoy3")), at(5, script("Mhover", "Convoy3")),
                   at(15, path("Convoy3", "Path_8", 350))}));
}

}  // namespace
}  // namespace vantor68_test
