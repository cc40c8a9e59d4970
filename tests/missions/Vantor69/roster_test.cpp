// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor69_test {
namespace {

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSuspendRecord = runtime::kEventSuspend;
constexpr int kResumeRecord = runtime::kEventResume;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

// The calls of a run without the host's own lines.
std::vector<std::string> callsOf(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.lines)
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor69RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Underscores are kept; the entity name alone is no class name.
  scenario.addAs("helo1", 900).addAs("GlobalCharacter", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 54u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"helo1\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"GlobalCharacter\" = 1"), 1u);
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

TEST(Vantor69RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const nlohmann::json setBoth = {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}};
  const Case cases[] = {
      {"Austin_1", setBoth},
      {"watch", setBoth},
      {"watch", {{"type", kCommand}, {"command", 11}}},
      {"sen5", {{"type", kCommand}, {"command", 11}}},
      {"helo1", {{"type", kCommand}, {"command", 11}}},
      {"Austin_1", {{"type", kSuspendRecord}}},
      {"Smoke", {{"type", runtime::kEventFire}, {"eventIndex", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 8);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    Scenario plain;
    plain.add(c.entity);
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 8)));
  }
}

TEST(Vantor69RosterInHost, CommandsUpdateOnlyTheLibraryBehaviourOnceWithoutATick) {
  Scenario scenario;
  scenario.addAll({"vu", "enemyheli", "rio"});
  for (const char* entity : {"vu", "enemyheli", "rio"})
    scenario.deliver(2.5, entity, {{"type", kCommand}, {"command", 18}});
  const Trace trace = run(scenario, 4);
  for (const char* entity : {"vu", "enemyheli", "rio"}) {
    SCOPED_TRACE(entity);
    EXPECT_EQ(trace.timesOf(endCycle(entity)), (std::vector<double>{1, 2, 2.5, 3, 4}));
    // Start and four ticks schedule; the command does not, and no program acts
    // on it (the site behaviour's own weapons-safe calls may).
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf(entity)) + ", "), 5u);
    for (const std::string& call :
         trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,18,-1," + arg(kCommand) + "}", 2.5)) {
      for (const char* programCall : {"Sim_Script_TlaunchAtTarget", "Sim_Script_Mhover", "Sim_Script_MtrackPath"})
        EXPECT_FALSE(call.starts_with(programCall)) << call;
    }
  }
}

TEST(Vantor69RosterInHost, SuspendRecordsReachBothProgramsButNotTheLibraryBehaviour) {
  Scenario scenario;
  scenario.addAll({"enemyheli", "vu", "rio"});
  for (const char* entity : {"enemyheli", "vu", "rio"}) {
    scenario.deliver(1.5, entity, {{"type", kSuspendRecord}}).deliver(4.5, entity, {{"type", kResumeRecord}});
  }
  // A state set while suspended waits for the resume and the next tick.
  scenario.setStates(2.5, "enemyheli", kEnded, 2).setStates(2.5, "vu", 2, kEnded).setStates(2.5, "rio", kEnded, 2);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(
      scriptsOf(trace, "enemyheli"),
      (std::vector<std::string>{at(1, script("Mhover", "enemyheli")), at(1.5, script("Sleep", "enemyheli")),
                                at(4.5, script("WakeUp", "enemyheli")), at(5, path("enemyheli", "enemyhelip", 240))}));
  EXPECT_EQ(scriptsOf(trace, "vu"),
            (std::vector<std::string>{
                at(5, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("vu")), arg(idOf("helo1")), "1"}))}));
  EXPECT_EQ(scriptsOf(trace, "rio"),
            (std::vector<std::string>{at(1, script("Mhover", "rio")), at(1.5, script("Sleep", "rio")),
                                      at(4.5, script("WakeUp", "rio")), at(5, path("rio", "riopath", 320))}));
  for (const char* entity : {"enemyheli", "vu", "rio"}) {
    EXPECT_EQ(trace.timesOf(endCycle(entity)), (std::vector<double>{1, 2, 3, 4, 5, 6})) << entity;
  }
}

TEST(Vantor69RosterInHost, SetStatesReachesEachProgramWithItsOwnField) {
  Scenario scenario;
  scenario.addAll({"enemyheli", "enemyheli_2", "rio", "helo1", "vu2"});
  // Only the motion field: the trigger is ended by the -2 and never fires.
  scenario.setStates(1.5, "enemyheli", kEnded, 2).setStates(2.5, "enemyheli", 2, kEnded);
  // Both fields: both programs act on delivery, trigger first.
  scenario.setStates(1.5, "enemyheli_2", 2, 2);
  // Single programs take their own field and ignore the other.
  scenario.setStates(1.5, "rio", 5, 2).setStates(1.5, "helo1", 3, kEnded).setStates(1.5, "vu2", 2, 7);
  const Trace trace = run(scenario, 3);
  const std::string launchHelo1 = arg(idOf("helo1"));
  EXPECT_EQ(scriptsOf(trace, "enemyheli"),
            (std::vector<std::string>{
                at(1, script("Mhover", "enemyheli")), at(1.5, path("enemyheli", "enemyhelip", 240)),
                at(2.5, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("enemyheli")), launchHelo1, "1"}))}));
  EXPECT_EQ(scriptsOf(trace, "enemyheli_2"),
            (std::vector<std::string>{
                at(1, script("Mhover", "enemyheli_2")),
                at(1.5, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("enemyheli_2")), launchHelo1, "1"})),
                at(1.5, path("enemyheli_2", "EnemyHeli2Path", 240))}));
  EXPECT_EQ(scriptsOf(trace, "rio"),
            (std::vector<std::string>{at(1, script("Mhover", "rio")), at(1.5, path("rio", "riopath", 320))}));
  // helo1's motion takes the -2 and ends: no hover, no return path.
  EXPECT_EQ(scriptsOf(trace, "helo1"), (std::vector<std::string>{at(1, path("helo1", "helopath", 360))}));
  EXPECT_EQ(scriptsOf(trace, "vu2"),
            (std::vector<std::string>{
                at(1.5, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("vu2")), launchHelo1, "0"}))}));
}

TEST(Vantor69RosterInHost, TheHostsSuspendStopsEveryMemberAndTheTickChain) {
  Scenario scenario;
  scenario.add("vu").suspend(1.5, "vu").resume(4.5, "vu");
  const Trace trace = run(scenario, 7);
  // The resume starts a new chain one call interval later.
  EXPECT_EQ(trace.timesOf(endCycle("vu")), (std::vector<double>{1, 5.5, 6.5}));
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("vu")), 1.6).empty());
}

}  // namespace
}  // namespace vantor69_test
