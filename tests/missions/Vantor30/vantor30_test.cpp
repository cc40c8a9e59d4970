// Vantor30, the defence of two supply carriers: the roster and programs, and
// the counting events through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor30.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Entity names in the order the module initializes them. The roster test pairs index i with
// kCharacters[i], so reordering this list breaks that test. The list is passed to numbered with a
// start of 1 to build the module's entity ids.
const std::vector<std::string> kInitOrder = {"Austin1",    "Austin2",    "Buick1",      "Buick2",        "IntruderA1",
                                             "IntruderA2", "IntruderA3", "IntruderB1",  "IntruderB2",    "IntruderC1",
                                             "IntruderC2", "Lose_Sensor", "Open_MSG_snsr", "Dorvane_entity", "Supply1",
                                             "Supply2",    "Enemies_left_snsr"};
// Sound files, passed to numbered with a start of 500. The programs test looks up "Felmark2.wav"
// by its full name here.
const std::vector<std::string> kSounds = {"Felmark2.wav", "Felmark3.wav", "Felmark5.wav", "Felmark7.wav"};
// All seven intruders. The left-sensor case needs all of them; the six-loss case takes only the
// first six.
const std::vector<std::string> kIntruders = {"IntruderA1", "IntruderA2", "IntruderA3", "IntruderB1",
                                             "IntruderB2", "IntruderC1", "IntruderC2"};
// Built once, on the first call, as a function-local static. Every Scenario and every id() lookup
// in this file then share the same Module and its ids.
const Module& vantor30() {
  static const Module module{VANTOR30_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
// Binds the shared scenario base to this module, so each test can construct it without arguments.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor30()) {}
};
// The entity's id in the form callText arguments use, so an expected call can be compared as text.
std::string id(std::string_view entity) { return arg(vantor30().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Expected trace text of an entity lookup together with its answer, e.g. the GetEntityId call for
// "Supply1", then " = ", then Supply1's id.
std::string lookUp(std::string_view e) { return callText("Sim_Behavior_GetEntityId", {str(e)}) + " = " + id(e); }

// ASSERT_EQ stops the test before the loop can index past the end of either list. Each class name
// must be its entity name with "Character" appended.
TEST(Vantor30Roster, EighteenPrototypesTheLeftSensorAfterSupply2) {
  ASSERT_EQ(vantor30::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor30::kCharacters[i].className, kInitOrder[i] + "Character");
  }
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 18u);
}

// The first tick is at 1, so the message expected at 5 comes four seconds later. The marker entity
// hides on that first tick.
TEST(Vantor30Programs, TheOpeningMessageFourSecondsAfterTheFirstTick) {
  Scenario scenario;
  scenario.add("Open_MSG_snsr").add("Dorvane_entity", 1);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(vantor30().soundId("Felmark2.wav"))})),
            std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {id("Dorvane_entity")})), std::vector<double>{1});
}

// Losses come one second apart from 2.5, and the run ends at 12, so even seven losses finish by
// 8.5. Supply2 alone and six intruders must report nothing. Both carriers give one lose; all seven
// intruders give one left report.
TEST(Vantor30Events, BothCarriersLoseTheMissionAndAllSevenIntrudersBlowTheLeftSensor) {
  struct Case {
    std::vector<std::string> destroyed;
    std::size_t lose;
    std::size_t left;
  };
  // Leaves out IntruderC2, so the intruder count stops one short of the left sensor.
  std::vector<std::string> six(kIntruders.begin(), kIntruders.begin() + 6);
  // Reversed order, so the left report cannot depend on which intruder falls last.
  std::vector<std::string> seven(kIntruders.rbegin(), kIntruders.rend());
  const Case cases[] = {{{"Supply2"}, 0, 0}, {{"Supply2", "Supply1"}, 1, 0}, {six, 0, 0}, {seven, 0, 1}};
  for (const Case& c : cases) {
    // Labels each case, e.g. "Supply2 and 1 more" for the two-carrier case.
    SCOPED_TRACE(c.destroyed.front() + " and " + std::to_string(c.destroyed.size() - 1) + " more");
    Scenario scenario;
    scenario.addGlobal().add("Lose_Sensor").add("Enemies_left_snsr");
    // Loss i is scheduled at 2.5 + i, one second apart.
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 12);
    // The debrief and the lose sensor's explosion must come as a pair: both are checked against
    // the same count.
    EXPECT_EQ(trace.count(callText("Sim_Actions_SubmitDebriefEvent", {str("both cargos down")})), c.lose);
    EXPECT_EQ(trace.count(callText("Sim_Script_Texplode", {id("Lose_Sensor")})), c.lose);
    EXPECT_EQ(trace.count(reaction("Exploe left snsr")), c.left);
    EXPECT_EQ(trace.count(callText("Sim_Script_Texplode", {id("Enemies_left_snsr")})), c.left);
  }
}

// Supply1 is hit at 1.5 and 2.5, but only the 1.5 hit may report. The Supply2 hit at 2.5 must not
// report "Supply Hit" either. Four approaches at distance 7200 come one second apart, yet only
// three reports, at 4, 5 and 6, are expected.
TEST(Vantor30Events, CloseToSupplyReportsThreeTimesAndSupply1HitOnce) {
  Scenario scenario;
  scenario.addGlobal().hit(1.5, "Supply1").hit(2.5, "Supply1").hit(2.5, "Supply2");
  scenario.reached("IntruderA1", 7200, "Supply1", 3.5).reached("IntruderA2", 7200, "Austin1", 4.5);
  scenario.reached("IntruderA3", 7200, "Supply1", 5.5).reached("IntruderB1", 7200, "Supply1", 6.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.timesOf(reaction("Supply Hit")), std::vector<double>{1.5});
  EXPECT_EQ(trace.timesOf(reaction("Close to Supply")), (std::vector<double>{4, 5, 6}));
}

TEST(Vantor30Events, TheCounterLooksUpBothCarriersBeforeObservingThem) {
  Scenario scenario;
  scenario.addGlobal();
  // Only the calls made while the global character attaches are gathered here; the run lasts 0.5
  // s, before the first tick.
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  const Calls event4 = {lookUp("Supply1"), lookUp("Supply2"),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("Supply1"), "{-2,-2,0,4,4}"}),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("Supply2"), "{-2,-2,0,4,4}"})};
  // std::search needs the four calls as one contiguous run. Other attach calls may come before or
  // after it, but none may fall between the two lookups and the two observers.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event4.begin(), event4.end()), calls.end());
}

}  // namespace
