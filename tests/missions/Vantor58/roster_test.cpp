// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor58_test {
namespace {

constexpr int kCommand = 3, kSuspendRecord = 5, kResumeRecord = 6;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::vector<double> span(double first, double last) {
  std::vector<double> times;
  for (double t = first; t <= last; t += 1.0) times.push_back(t);
  return times;
}

TEST(Vantor58RosterInHost, EveryClassAnswersToItsNameCaseSensitivelyAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("NorthRadarCharacter", 900).addAs("MiG29_1_South Character", 901);
  // A second bomber of the same class ticks on its own chain.
  scenario.addAs("F111_1Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 62u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"NorthRadarCharacter\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"MiG29_1_South Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"F111_1Character\" = 1"), 1u);
  for (int id : {901, 902}) EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.timesOf(callText("Sim_BActions_LevelRelease", {"902"})), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor58RosterInHost, ACommandToTheLauncherUpdatesOnlyItsSiteBehaviourAndOtherShapesIgnoreStrayRecords) {
  Scenario scenario;
  scenario.addAll({"NorthLauncher4", "Bunker_Nth_Target", "F16_1", "Palace_Dom1"});
  scenario.deliver(1.5, "NorthLauncher4", {{"type", kCommand}, {"command", 6}});
  scenario.deliver(1.5, "Bunker_Nth_Target", {{"type", kCommand}, {"command", 6}});
  scenario.setStates(1.5, "F16_1", 2, kEnded).setStates(1.5, "Palace_Dom1", 2, kEnded);
  const Trace trace = run(scenario, 2);

  const std::vector<std::string> onCommand =
      trace.callsDuring("handleEvent " + arg(idOf("NorthLauncher4")) + " {-2,-2,6,-1,3}");
  ASSERT_FALSE(onCommand.empty());
  EXPECT_EQ(onCommand.back(), own("Sim_Behavior_SetEndCycle", "NorthLauncher4"));
  for (const std::string& call : onCommand) {
    EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
    EXPECT_FALSE(call.starts_with("Sim_Script_")) << call;  // the program is not advanced
  }
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Bunker_Nth_Target")) + " {-2,-2,6,-1,3}").empty());
  for (const char* entity : {"F16_1", "Palace_Dom1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,-2,0,-1,7}").empty()) << entity;
  }
}

TEST(Vantor58RosterInHost, ASuspendRecordFreezesTheLaunchersProgramWhileTheSuspendOperationStopsBoth) {
  {
    Scenario scenario;
    scenario.add("NorthLauncher4");
    // Frozen after tick 30 with 6 s of its wait left: the sixth tick after the resume enables combat.
    scenario.deliver(30.5, "NorthLauncher4", {{"type", kSuspendRecord}})
        .deliver(40.5, "NorthLauncher4", {{"type", kResumeRecord}});
    const Trace trace = run(scenario, 50);
    EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "NorthLauncher4")), span(1, 50));
    EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", "NorthLauncher4")), std::vector<double>{1});
    EXPECT_EQ(trace.timesOf(own("Sim_Script_TenableCombat", "NorthLauncher4")), std::vector<double>{46});
  }
  {
    Scenario scenario;
    scenario.add("NorthLauncher4");
    // The suspended character drops its tick at 3; the resume hands that tick over at once, while
    // its members are still suspended, and both run from the tick after, the program with 34 s left.
    scenario.suspend(2.5, "NorthLauncher4").resume(32.5, "NorthLauncher4");
    const Trace trace = run(scenario, 70);
    std::vector<double> cycles = {1, 2};
    for (double t = 33.5; t <= 70; t += 1.0) cycles.push_back(t);
    EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "NorthLauncher4")), cycles);
    EXPECT_EQ(trace.timesOf(own("Sim_Script_TenableCombat", "NorthLauncher4")), std::vector<double>{66.5});
  }
}

}  // namespace
}  // namespace vantor58_test
