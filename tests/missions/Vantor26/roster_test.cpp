// The roster and its programs through the stand-in host: every class answers
// to its name, passive ones drop their first tick, the programs keep their
// timelines, and records reach the members as each handleEvent shape says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor26_test {
namespace {

// The record each member receives at each tick. The leading "> " is cut off where the text is
// passed to callsDuring.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string script(const char* function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

// Everything except BMP1, the CAP aircraft, the navigators and the armed launchers: 46 - 1 - 16 -
// 2 - 2 = 25 entities, the same passive count that tables_test checks.
bool passive(const std::string& entity) {
  return entity != "BMP1" && std::find(kCap.begin(), kCap.end(), entity) == kCap.end() &&
         std::find(kNavigate.begin(), kNavigate.end(), entity) == kNavigate.end() &&
         std::find(kArmedLaunchers.begin(), kArmedLaunchers.end(), entity) == kArmedLaunchers.end();
}

TEST(Vantor26RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  // Ids 900 and 901 lie outside the roster. The spaced class name is expected to answer 1 and the
  // lower-case bmp1Character to answer 0.
  scenario.addGlobal().addAll(kInitOrder).addAs("SA2 Launcher1 Character", 900).addAs("bmp1Character", 901);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"SA2 Launcher1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"bmp1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // Within 3.5 s a passive entity gets only its tick at 1, and that tick makes no calls. Every
    // other entity ticks at 1, 2 and 3.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive(entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive(entity)) {
      EXPECT_TRUE(trace.callsDuring(tick(id).substr(2)).empty());
    }
  }
}

// Each launcher's combat is disabled at its first tick and enabled after its hold: 60 s for SA2,
// giving 61, and 45 s for SA3, giving 46.
TEST(Vantor26Programs, TheOpeningMessageAndBothLaunchersHoldsRunOnTheirTimelines) {
  Scenario scenario;
  scenario.add("BMP1").add("SA2Launcher1").add("SA3Launcher1");
  const Trace trace = run(scenario, 100);
  EXPECT_EQ(trace.timesOf(message("Skaldren3")), std::vector<double>{3});
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TdisableCombat", "SA2Launcher1")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TenableCombat", "SA2Launcher1")), std::vector<double>{61});
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TdisableCombat", "SA3Launcher1")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TenableCombat", "SA3Launcher1")), std::vector<double>{46});
}

// With the global character present, losing a radar disables its launcher at the moment of the
// loss. During the hold this means the launcher is never enabled. After the hold, at 50.5 with SA3
// enabled at 46, combat is disabled again.
TEST(Vantor26Programs, ARadarLostDuringTheHoldSwitchesItsSiteOffForGood) {
  struct Case {
    const char* launcher;
    const char* radar;
    std::vector<double> destroyedAt;
    std::vector<double> disabled;
    std::vector<double> enabled;
  };
  const Case cases[] = {
      {"SA2Launcher1", "SA2Radar", {30.0}, {1, 30}, {}},
      {"SA3Launcher1", "SA3Radar", {20.5}, {1, 20.5}, {}},
      // After the hold: combat, enabled on time, goes off again.
      {"SA3Launcher1", "SA3Radar", {50.5}, {1, 50.5}, {46}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radar) + " at " + std::to_string(c.destroyedAt.front()));
    Scenario scenario;
    scenario.addGlobal().add(c.launcher);
    for (double at : c.destroyedAt) scenario.destroy(at, c.radar);
    const Trace trace = run(scenario, 100);
    EXPECT_EQ(trace.timesOf(script("Sim_Script_TdisableCombat", c.launcher)), c.disabled);
    EXPECT_EQ(trace.timesOf(script("Sim_Script_TenableCombat", c.launcher)), c.enabled);
  }
}

TEST(Vantor26Programs, ASecondTriggerThreeDisablesAgainAndChangesNothingElse) {
  Scenario scenario;
  // Each state-3 record runs the disable step when it arrives. Even at 70.5, after the 60 s hold
  // would have ended at 61, no enable follows.
  scenario.add("SA2Launcher1").setStates(10.5, "SA2Launcher1", 3, kEnded).setStates(70.5, "SA2Launcher1", 3, kEnded);
  const Trace trace = run(scenario, 100);
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TdisableCombat", "SA2Launcher1")), (std::vector<double>{1, 10.5, 70.5}));
  EXPECT_TRUE(trace.timesOf(script("Sim_Script_TenableCombat", "SA2Launcher1")).empty());
}

// A type-5 record at 10.5 suspends the launcher's program and a type-6 record at 30.5 resumes it.
// Enabling slips from 46 to 66, 20 s later, which is the length of the suspension.
TEST(Vantor26Programs, ASuspendRecordFreezesOnlyTheLaunchersProgramWhileItsSiteBehaviourGoesOn) {
  Scenario scenario;
  scenario.add("SA3Launcher1")
      .deliver(10.5, "SA3Launcher1", {{"type", 5}})
      .deliver(30.5, "SA3Launcher1", {{"type", 6}});
  const Trace trace = run(scenario, 100);
  // 9 ticks of the 45.0 s hold go before the suspension, the other 36 from tick 31 on.
  EXPECT_EQ(trace.timesOf(script("Sim_Script_TenableCombat", "SA3Launcher1")), std::vector<double>{66});
  const std::string ticked = tick(idOf("SA3Launcher1")).substr(2);
  const std::vector<std::string> before = trace.callsDuring(ticked, 5);
  ASSERT_FALSE(before.empty());
  // Tick 20 falls inside the suspension, yet it makes the same calls as tick 5.
  EXPECT_EQ(trace.callsDuring(ticked, 20), before);  // the site behaviour's update goes on
}

// The same command record goes to both entities. BMP1 has no site behaviour, so its handling makes
// no calls. The launcher's handling makes calls, and none of them come from its trigger program.
TEST(Vantor26Programs, ACommandReachesOnlyALaunchersSiteBehaviour) {
  Scenario scenario;
  scenario.add("BMP1").add("SA2Launcher1");
  scenario.deliver(5.5, "BMP1", {{"type", 3}, {"command", 9}});
  scenario.deliver(5.5, "SA2Launcher1", {{"type", 3}, {"command", 9}});
  const Trace trace = run(scenario, 6);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("BMP1")) + " {-2,-2,9,-1,3}").empty());
  const std::vector<std::string> calls =
      trace.callsDuring("handleEvent " + arg(idOf("SA2Launcher1")) + " {-2,-2,9,-1,3}");
  ASSERT_FALSE(calls.empty());
  for (const std::string& call : calls) {
    // No program step: the hold's two calls.
    EXPECT_FALSE(call.starts_with("Sim_Script_TdisableCombat") || call.starts_with("Sim_Script_TenableCombat")) << call;
    EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule")) << call;  // no second tick chain
  }
}

}  // namespace
}  // namespace vantor26_test
