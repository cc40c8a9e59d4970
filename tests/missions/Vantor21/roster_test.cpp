// The roster through the stand-in host: every class answers to its name, and
// each handleEvent form passes ticks and records to the members its row names
// and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor21_test {
namespace {

using Calls = std::vector<std::string>;

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSuspendRecord = runtime::kEventSuspend;
constexpr int kResumeRecord = runtime::kEventResume;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

// The calls of a run without the host's own lines.
Calls callsOf(const Trace& trace) {
  Calls calls;
  for (const Line& line : trace.lines)
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor21RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Spaces go, underscores stay; a hyphen for the underscore names no class.
  scenario.addAs("Austin_1 Character", 900).addAs("Austin-1Character", 901).addAs("mig1", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 48u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Austin_1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Austin-1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"mig1\" = 0"), 1u);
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

TEST(Vantor21RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const nlohmann::json setBoth = {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}};
  const Case cases[] = {
      {"mig2", setBoth},
      {"Tent50", setBoth},
      {"Zil3", {{"type", kCommand}, {"command", 11}}},
      {"Sensor1", {{"type", kCommand}, {"command", 11}}},
      {"Jolly1", {{"type", kCommand}, {"command", 11}}},
      {"AAA1", {{"type", kSuspendRecord}}},
      {"mig1", {{"type", kSuspendRecord}}},
      {"Smoke", {{"type", runtime::kEventFire}, {"eventIndex", 3}}},
      {"boing", {{"type", runtime::kEventFire}, {"eventIndex", 2}}},
      {"boing", {{"type", 2}}},
  };
  for (const Case& c : cases) {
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

TEST(Vantor21RosterInHost, CommandsUpdateOnlyTheLibraryBehaviourOnceWithoutATick) {
  const std::vector<std::string> entities = {"Truck1", "Truck5", "MI24_1", "mig2", "Austin_1"};
  Scenario scenario;
  scenario.addAll(entities);
  for (const std::string& entity : entities) scenario.deliver(2.5, entity, {{"type", kCommand}, {"command", 18}});
  const Trace trace = run(scenario, 4);
  for (const std::string& entity : entities) {
    SCOPED_TRACE(entity);
    EXPECT_EQ(trace.timesOf(endCycle(entity)), (std::vector<double>{1, 2, 2.5, 3, 4}));
    // Start and four ticks schedule; the command does not, and no program
    // acts on it (a site behaviour's own weapons-safe call may).
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf(entity)) + ", "), 5u);
    for (const std::string& call :
         trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,18,-1," + arg(kCommand) + "}", 2.5)) {
      for (const char* programCall : {"Sim_Script_TlaunchAtTarget", "Sim_Script_Mhover", "Sim_Script_MtrackPath"})
        EXPECT_FALSE(call.starts_with(programCall)) << call;
    }
  }
}

TEST(Vantor21RosterInHost, SuspendRecordsReachBothProgramsButNotTheLibraryBehaviour) {
  Scenario scenario;
  scenario.add("MI24_1").deliver(1.5, "MI24_1", {{"type", kSuspendRecord}});
  scenario.deliver(4.5, "MI24_1", {{"type", kResumeRecord}});
  // A state set while suspended waits for the resume and the next tick.
  scenario.setStates(2.5, "MI24_1", kEnded, 2);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(scriptsOf(trace, "MI24_1"),
            (Calls{at(1, script("Mhover", "MI24_1")), at(1.5, script("Sleep", "MI24_1")),
                   at(4.5, script("WakeUp", "MI24_1")), at(5, path("MI24_1", "MIpath", 120))}));
  // The TankBehavior ends its cycle on every tick.
  EXPECT_EQ(trace.timesOf(endCycle("MI24_1")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(Vantor21RosterInHost, ARecordNamingOneProgramEndsTheOther) {
  Scenario scenario;
  scenario.addAll({"boing", "Truck5", "MI24_2"});
  // Only a trigger state: the airliner blows up and never takes its second leg.
  scenario.setStates(10.5, "boing", 2, kEnded);
  // Only a motion state: the truck stops and its launches stop with it.
  scenario.setStates(15.5, "Truck5", kEnded, 3);
  // Both fields: trigger first.
  scenario.setStates(3.5, "MI24_2", 2, 2);
  const Trace trace = run(scenario, 200);
  EXPECT_EQ(scriptsOf(trace, "boing"),
            (Calls{at(1, path("boing", "PSpath", 155)), at(10.5, script("Texplode", "boing"))}));
  EXPECT_EQ(scriptsOf(trace, "Truck5"),
            (Calls{at(1, launch("Truck5", "Austin_1", 0)), at(1, script("Mhover", "Truck5")),
                   at(6, path("Truck5", "Convoypath", 900)), at(11, launch("Truck5", "Austin_1", 0)),
                   at(15.5, script("Mhover", "Truck5"))}));
  EXPECT_EQ(scriptsOf(trace, "MI24_2"),
            (Calls{at(1, script("Mhover", "MI24_2")), at(3.5, launch("MI24_2", "Jolly1", 1)),
                   at(3.5, script("Mhover", "MI24_2")), at(7, path("MI24_2", "MIpath", 120))}));
}

TEST(Vantor21RosterInHost, TheHostsSuspendStopsEveryMemberAndTheTickChain) {
  Scenario scenario;
  scenario.add("MI24_1").suspend(1.5, "MI24_1").resume(4.5, "MI24_1");
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(scriptsOf(trace, "MI24_1"), (Calls{at(1, script("Mhover", "MI24_1")), at(1.5, script("Sleep", "MI24_1")),
                                               at(4.5, script("WakeUp", "MI24_1"))}));
  // The resume starts a new chain one call interval later.
  EXPECT_EQ(trace.timesOf(endCycle("MI24_1")), (std::vector<double>{1, 5.5, 6.5}));
}

}  // namespace
}  // namespace vantor21_test
