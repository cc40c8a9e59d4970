// Vantor61, the take-off lesson: the roster and the markers' programs, and
// the events through the stand-in host. The instructor TakeOffBehavior has
// tests of its own in the library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor61.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The eleven roster entities in init order. Together with the global character they make the
// twelve prototypes, and numbered gives them ids from 1 in this order.
const std::vector<std::string> kInitOrder = {"AudioAfterTakeoff", "AudioForLineUp", "AudioForTakeoff", "AudioForTaxi_1",
                                             "AudioForTaxi_2",    "Dummy1",         "Dummy2",          "F16_1",
                                             "Jeep",              "MarkerForWpt2",  "SensorToEndMission"};
// Ten names: "RinSolt8" first, then "Rinsolt1" to "Rinsolt9". The two eighth names differ only in
// case and count as separate sounds, numbered from 500 in this order.
std::vector<std::string> sounds() {
  std::vector<std::string> names = {"RinSolt8"};
  for (int i = 1; i <= 9; ++i) names.push_back("Rinsolt" + std::to_string(i));
  return names;
}
// A function-local static, built on first use and shared by every test and helper below.
const Module& vantor61() {
  static const Module module{VANTOR61_MODULE, numbered(kInitOrder, 1), numbered(sounds(), 500)};
  return module;
}
// Binds the base scenario to this module. player() adds an answer that the host gives for a call
// made with F16_1's id between from and until; the default until of 1e9 keeps the answer for the
// whole run.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor61()) {}
  Scenario& player(const char* call, nlohmann::json value, double from, double until = 1e9) {
    json["answers"].push_back({{"call", call}, {"args", {vantor61().entityId("F16_1")}}, {"from", from}, {"until", until},
                               {"value", value}});
    return *this;
  }
};
std::string id(std::string_view entity) { return arg(vantor61().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }

TEST(Vantor61Roster, TwelvePrototypesInTheTextsOrder) {
  ASSERT_EQ(vantor61::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor61::kCharacters[i].className, kInitOrder[i] + "Character");
  }
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 12u);
}

// Only the Sim_Script_ lines are compared, each prefixed by its time, so the expected list fixes
// their order as well. At 1 s the two markers turn invisible and the taxi marker and the jeep
// hover; paths and the explosion follow at 2 and 4 s, and the taxi messages at 6 and 16 s.
TEST(Vantor61Programs, TheMarkersTheTaxiMessagesTheJeepAndTheExplosion) {
  Scenario scenario;
  scenario.addAll({"AudioForTaxi_1", "Jeep", "SensorToEndMission", "MarkerForWpt2"});
  const Trace trace = run(scenario, 20);
  Calls scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  auto play = [](double t, std::string_view s) {
    return arg(t) + " " + callText("Sim_Script_TplayMessage", {arg(vantor61().soundId(s))});
  };
  EXPECT_EQ(scripts,
            (Calls{"1 " + callText("Sim_Script_TvisibleOff", {id("AudioForTaxi_1")}),
                   "1 " + callText("Sim_Script_Mhover", {id("AudioForTaxi_1")}), "1 " + callText("Sim_Script_Mhover", {id("Jeep")}),
                   "1 " + callText("Sim_Script_TvisibleOff", {id("MarkerForWpt2")}),
                   "2 " + callText("Sim_Script_MtrackPath", {id("AudioForTaxi_1"), str("trig1"), "1", "0", "0", "0", "1"}),
                   "2 " + callText("Sim_Script_Texplode", {id("SensorToEndMission")}),
                   "4 " + callText("Sim_Script_MtrackPath", {id("Jeep"), str("jeep"), "1", "0", "0", "0", "530"}),
                   play(6, "Rinsolt1"), play(16, "Rinsolt2")}));
}

// The explosion at 2.5 s starts a check every five seconds: 2.5, 7.5, 12.5, 17.5. The gear answers
// 0 throughout and AGL answers 200 from 10 s, so the check at 12.5 is the first to end the
// mission.
TEST(Vantor61Events, TheCheckEveryFiveSecondsFromTheExplosionAndAClimbWithinOnePeriod) {
  Scenario scenario;
  scenario.addGlobal().add("F16_1").destroy(2.5, "SensorToEndMission");
  scenario.player("Sim_Conditions_GetAGL", 200, 10).player("Sim_Conditions_IsGearDown", 0, 0);
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(trace.timesOf(reaction("testendmission")), (std::vector<double>{2.5, 7.5, 12.5, 17.5}));
  // 0.0 to 1.0 at 10 s and to 2.0 at 11 s: "On Air" never speaks.
  EXPECT_EQ(trace.count(reaction("On Air")), 0u);
  EXPECT_EQ(trace.timesOf(reaction("End Mission")), std::vector<double>{12.5});
}

// Reaching the line-up marker at 2.5 s reacts at the next tick, 3 s. The velocity of 90 from 5 s
// then plays no message, while the F16_1 destroyed at 8.5 s submits the "Crash" debrief at once.
TEST(Vantor61Events, LineUpSilencesTheSpeedMessageAndACrashIsReported) {
  Scenario scenario;
  scenario.addGlobal().add("F16_1").reached("AudioForLineUp", 50, "F16_1", 2.5).destroy(8.5, "F16_1");
  scenario.player("Sim_BConditions_Velocity", 90, 5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(reaction("LineUp")), std::vector<double>{3});
  EXPECT_EQ(trace.count("Sim_Script_TplayMessage("), 0u);
  EXPECT_EQ(trace.timesOf(callText("Sim_Actions_SubmitDebriefEvent", {str("Crash")})), std::vector<double>{8.5});
}

// The same velocity answer without the line-up plays Rinsolt9 once, at 5 s, and not on later
// ticks.
TEST(Vantor61Events, WithoutLineUpTheSpeedMessagePlaysOnce) {
  Scenario scenario;
  scenario.addGlobal().add("F16_1");
  scenario.player("Sim_BConditions_Velocity", 90, 5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(vantor61().soundId("Rinsolt9"))})),
            std::vector<double>{5});
}

}  // namespace
