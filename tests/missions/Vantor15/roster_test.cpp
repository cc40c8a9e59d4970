// The roster through the stand-in host: every class answers to its name, with
// or without the space of the SA-2 entities, and each handleEvent shape
// treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor15_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::vector<int> ticks(int first, int last) {
  std::vector<int> all;
  for (int t = first; t <= last; ++t) all.push_back(t);
  return all;
}
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

TEST(Vantor15RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // The launcher's class name asked for without its space, and a name the module does not have.
  scenario.addAs("Sa_2launcher_011Character", 900).addAs("Sa_2 launcher_015Character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 78u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sa_2launcher_011Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sa_2 launcher_015Character\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf(tick(900)), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    // As the host hands it over: "Sa_2 launcher_011Character", with the space.
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor15RosterInHost, CommandsReachOnlyLibraryBehavioursAndSetStatesOnlyPrograms) {
  const int command = 3, weaponsSafe = 18;
  const nlohmann::json safe = {{"type", command}, {"command", weaponsSafe}};
  Scenario scenario;
  scenario.addAll({"AAA01B", "AAA02", "Fire01", "Alpha_1", "Sa_2launcher_012", "Sa_2 launcher_011"});
  for (const char* entity : {"AAA01B", "AAA02", "Fire01"}) scenario.deliver(1.5, entity, safe);
  for (const char* entity : {"Alpha_1", "Sa_2launcher_012", "Sa_2 launcher_011"}) {
    scenario.setStates(2.5, entity, 2, kEnded);
  }
  const Trace trace = run(scenario, 4);

  // The command is AAA01B's pending command when its behaviour runs, and nothing is scheduled for it.
  const std::vector<std::string> onCommand =
      trace.callsDuring("handleEvent " + arg(idOf("AAA01B")) + " {-2,-2,18,-1,3}");
  EXPECT_NE(std::find(onCommand.begin(), onCommand.end(), own("Sim_Script_TdisableCombat", "AAA01B")), onCommand.end());
  for (const std::string& call : onCommand) EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("AAA01B")) + ", "), 5u);  // start and ticks 1 to 4

  for (const char* entity : {"AAA02", "Fire01"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,18,-1,3}").empty()) << entity;
  }
  for (const char* entity : {"Alpha_1", "Sa_2launcher_012"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,-2,0,-1,7}").empty()) << entity;
  }
  // The launcher's program runs state 2 within the record; its site behaviour is not updated.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Sa_2 launcher_011")) + " {2,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_TdisableCombat", "Sa_2 launcher_011")});
}

TEST(Vantor15RosterInHost, SuspendRecordsFreezeTheProgramWhileTheSiteBehaviourRunsOn) {
  const int suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("Sa_2 launcher_021").add("Fire01");
  // The launcher's state 2 arrives while its program is suspended: it runs on the first tick after the resume.
  scenario.deliver(1.5, "Sa_2 launcher_021", {{"type", suspendRecord}})
      .setStates(2.5, "Sa_2 launcher_021", 2, kEnded)
      .deliver(5.5, "Sa_2 launcher_021", {{"type", resumeRecord}});
  // Fire01 hid at tick 1 with 2.0 s to wait; one tick of it remains after the resume.
  scenario.deliver(1.5, "Fire01", {{"type", suspendRecord}}).deliver(10.5, "Fire01", {{"type", resumeRecord}});
  const Trace trace = run(scenario, 13);

  const int launcher = idOf("Sa_2 launcher_021");
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(launcher)})), atTicks(ticks(1, 13), 1.0));
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", "Sa_2 launcher_021")), std::vector<double>{6});
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TvisibleOff", "Fire01")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TsensorOff", "Fire01")), std::vector<double>{12});
}

}  // namespace
}  // namespace vantor15_test
