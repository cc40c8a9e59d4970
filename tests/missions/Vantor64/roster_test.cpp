// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor64_test {
namespace {

constexpr int kCommand = 3, kSuspendRecord = 5, kResumeRecord = 6;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
bool contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(Vantor64RosterInHost, EveryClassAnswersToItsFullNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // The entity name without its suffix, and the suffix written with a space.
  scenario.addAs("Red_1_2", 900).addAs("SAM_2_3 Character", 901).addAs("red_1_2Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 71u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Red_1_2\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"SAM_2_3 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"red_1_2Character\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf(tick(901)), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor64RosterInHost, ALongRangeSitesRecordsReachItsBehaviourOrItsProgramAsTheirTypeSays) {
  Scenario scenario;
  scenario.addAll({"SAM_1_2", "SAM_2_3"});
  scenario.setStates(1.5, "SAM_1_2", 2, kEnded);
  scenario.deliver(1.5, "SAM_2_3", {{"type", kCommand}, {"command", 18}});
  const Trace trace = run(scenario, 3);

  // State 2 stops combat within the record; the site behaviour is not updated by it.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("SAM_1_2")) + " {2,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_TdisableCombat", "SAM_1_2")});
  // The command runs the site behaviour once (it acts on it), nothing is scheduled and the program does nothing.
  const std::vector<std::string> onCommand =
      trace.callsDuring("handleEvent " + arg(idOf("SAM_2_3")) + " {-2,-2,18,-1,3}");
  ASSERT_FALSE(onCommand.empty());
  EXPECT_EQ(onCommand.front(), own("Sim_Script_TdisableCombat", "SAM_2_3"));
  EXPECT_EQ(onCommand.back(), own("Sim_Behavior_SetEndCycle", "SAM_2_3"));
  EXPECT_EQ(std::count(onCommand.begin(), onCommand.end(), own("Sim_Behavior_SetEndCycle", "SAM_2_3")), 1);
  for (const std::string& call : onCommand) EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
  EXPECT_EQ(trace.count(own("Sim_Script_TdisableCombat", "SAM_2_3")), 1u);
}

TEST(Vantor64RosterInHost, ASuspendRecordFreezesOnlyTheProgramOfALongRangeSite) {
  Scenario scenario;
  scenario.addAll({"SAM_1_2", "AAA_7"});
  // State 2 arrives while the program is suspended: it acts on the first tick after the resume.
  scenario.deliver(1.5, "SAM_1_2", {{"type", kSuspendRecord}})
      .setStates(2.5, "SAM_1_2", 2, kEnded)
      .deliver(4.5, "SAM_1_2", {{"type", kResumeRecord}});
  // A site on its library behaviour alone ignores both records.
  scenario.deliver(1.5, "AAA_7", {{"type", kSuspendRecord}}).deliver(4.5, "AAA_7", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 6);

  EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "SAM_1_2")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", "SAM_1_2")), std::vector<double>{5});
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("SAM_1_2")) + " {2,-2,0,-1,7}").empty());
  EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "AAA_7")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  for (int type : {kSuspendRecord, kResumeRecord}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("AAA_7")) + " {-2,-2,0,-1," + arg(type) + "}").empty());
  }
}

TEST(Vantor64RosterInHost, RecordsThatNoMemberTakesChangeNothing) {
  Scenario scenario;
  scenario.addAll({"Red_1_2", "TargetSensor6", "Fire1", "Dipon"});
  scenario.setStates(1.5, "Red_1_2", 2, kEnded).setStates(1.5, "TargetSensor6", 2, kEnded);
  scenario.deliver(1.5, "Fire1", {{"type", kCommand}, {"command", 17}});
  scenario.deliver(1.5, "Dipon", {{"type", kCommand}, {"command", 17}});
  const Trace trace = run(scenario, 2);
  for (const char* entity : {"Red_1_2", "TargetSensor6"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,-2,0,-1,7}").empty()) << entity;
  }
  for (const char* entity : {"Fire1", "Dipon"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,17,-1,3}").empty()) << entity;
  }
}

// Weapons free reaches an AAA site's AAABehavior, which enables combat itself
// and then runs the site's Sam3MilesBehavior; a site on Sam3MilesBehavior
// alone enables it through that behaviour's command step. Either way the
// command is used up within the record.
TEST(Vantor64RosterInHost, WeaponsFreeEnablesCombatOnAnAAASiteAndOnAShortRangeSite) {
  for (const char* site : {"AAA_7", "AAA_1"}) {
    SCOPED_TRACE(site);
    Scenario scenario;
    scenario.add(site);
    scenario.deliver(1.5, site, {{"type", kCommand}, {"command", 17}});
    const Trace trace = run(scenario, 2);
    const std::vector<std::string> onTick = trace.callsDuring("handleEvent " + arg(idOf(site)) + " {-2,-2,0,-1,1}", 2);
    std::vector<std::string> expected = {own("Sim_Script_TenableCombat", site)};
    // The rest of the cycle is the site's ordinary one, as on the tick that follows.
    expected.insert(expected.end(), onTick.begin(), onTick.end() - 1);
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(site)) + " {-2,-2,17,-1,3}"), expected);
    EXPECT_EQ(trace.count(own("Sim_Script_TenableCombat", site)), 1u);
    EXPECT_TRUE(contains(onTick, own("Sim_Behavior_SetEndCycle", site)));
  }
}

}  // namespace
}  // namespace vantor64_test
