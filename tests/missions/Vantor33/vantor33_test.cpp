// Vantor33, the tank race: the roster, the columns leaving and the sites'
// programs, and the race's events through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor33.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The 21 entity names in init order, numbered from 1 into the module below. The roster test
// expects kCharacters to follow the same order.
const std::vector<std::string> kInitOrder = {
    "BAAA1", "BSAM",     "BSA_6",  "BluePlane", "Bplane_2", "Btank1", "Btank2", "Btank3", "Btank4", "Ondervek", "RAAA1",
    "RSAM",  "RSA_6",    "RedPlane", "Rplane_2", "Rtank1", "Rtank2", "Rtank3", "Rtank4", "sen1",   "sen2"};
// Sound names, numbered from 500.
const std::vector<std::string> kSounds = {"Brask1", "Brask2", "Brask3", "Brask4", "General70", "General_32", "General_62"};

// Built once on first use and shared by every test and helper here, so ids agree between a
// scenario and the expected call texts.
const Module& vantor33() {
  static const Module module{VANTOR33_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
// Binds the scenario to the Vantor33 module so that tests can name entities without passing the
// module around.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor33()) {}
};
// The entity's id as it appears among a logged call's arguments.
std::string id(std::string_view entity) { return arg(vantor33().entityId(entity)); }
// Text of the call that reports a reaction by name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The record text that fires event N; fireRecord(3) gives "{-2,-2,0,3,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A script call on one entity; script("Texplode", "sen1") gives Sim_Script_Texplode with sen1's
// id.
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {id(entity)});
}
// A logged id lookup together with the id it returned.
std::string lookUp(std::string_view entity) {
  return callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " + id(entity);
}

// The 21 rows plus one make the registry's 22 prototypes. Three rows have no library, trigger or
// motion program, and row 2, BSA_6, has both a library and a trigger.
TEST(Vantor33Roster, TwentyTwoPrototypesThreePassiveAndTheSitesLibraryBeforeTrigger) {
  ASSERT_EQ(vantor33::kCharacters.size(), kInitOrder.size());
  int passive = 0;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    const runtime::CharacterSpec& row = vantor33::kCharacters[i];
    EXPECT_EQ(row.className, kInitOrder[i] + "Character");
    // The bool sum adds 1 for each row whose three program slots are all empty.
    passive += row.library == nullptr && row.trigger == nullptr && row.motion == nullptr;
  }
  EXPECT_EQ(passive, 3);
  // A character built straight from one row, without going through the registry.
  runtime::MissionCharacter site(vantor33::kCharacters[2]);
  ASSERT_NE(site.library(), nullptr);
  EXPECT_EQ(site.library()->getName(), "SAM20milesBehavior");
  EXPECT_EQ(site.triggerProgram()->getName(), "BSA_6TriggerBehavior");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 22u);
}

// Only the eight tanks are added. In each column, tank i starts its path at second i, and every
// tank except the first hovers once within the 6 seconds.
TEST(Vantor33Programs, EachColumnLeavesTankByTank) {
  Scenario scenario;
  for (const char* side : {"B", "R"}) {
    for (int i = 1; i <= 4; ++i) scenario.add(std::string(side) + "tank" + std::to_string(i));
  }
  const Trace trace = run(scenario, 6);
  // Blue tanks follow "Bluepath" and red ones "RedPath", each with its own last argument.
  for (const auto& [side, path, value] : {std::tuple{"B", "Bluepath", "475"}, std::tuple{"R", "RedPath", "480"}}) {
    for (int i = 1; i <= 4; ++i) {
      const std::string tank = std::string(side) + "tank" + std::to_string(i);
      SCOPED_TRACE(tank);
      // Exactly one MtrackPath call is expected, at time i, so Btank3 starts at 3.
      EXPECT_EQ(trace.timesOf(callText("Sim_Script_MtrackPath", {id(tank), str(path), "1", "0", "0", "0", value})),
                std::vector<double>{static_cast<double>(i)});
      EXPECT_EQ(trace.count(script("Mhover", tank)), i == 1 ? 0u : 1u);
    }
  }
}

// The site enables combat at the first tick and disables it when BSAM is destroyed at 3.5. The
// suspend at 5.5 adds no further combat call, since each list holds a single time.
TEST(Vantor33Programs, TheSA6SiteFightsUntilItsRadarFallsAndASuspendStopsOnlyItsProgram) {
  Scenario scenario;
  scenario.addGlobal().add("BSA_6").destroy(3.5, "BSAM");
  scenario.suspend(5.5, "BSA_6");
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.timesOf(script("TenableCombat", "BSA_6")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "BSA_6")), std::vector<double>{3.5});
  // Destroying the site itself is observed by nothing.
  Scenario site;
  site.addGlobal().add("BSA_6").destroy(3.5, "BSA_6");
  EXPECT_EQ(run(site, 5).count("Sim_Behavior_SetReactionOccurred"), 0u);
}

// These are events 3 and 4 during the GlobalCharacter's attach. Event 3 looks up its sound and
// ids, then observes the destruction of both blue tanks. Event 4 then looks up its own ids,
// including Btank1 again, before asking its reached pair.
TEST(Vantor33Events, ResetLooksUpTheListedIdsFirstThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  auto sound = [](std::string_view name) {
    return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(vantor33().soundId(name));
  };
  const Calls event3 = {sound("Brask1"), lookUp("sen1"), lookUp("Btank1"), lookUp("Btank2"),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("Btank1"), fireRecord(3)}),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("Btank2"), fireRecord(3)}),
                        lookUp("sen2"), lookUp("Btank1"), lookUp("Ondervek"),
                        callText("Sim_Behavior_IsEntityReached", {id("Btank1"), "1000", id("Ondervek")}) + " = 0"};
  // std::search needs the ten calls back to back, so any call between them fails the test.
  const auto at = std::search(calls.begin(), calls.end(), event3.begin(), event3.end());
  EXPECT_NE(at, calls.end()) << "events 3 and 4 not found in order";
}

// In each case, the cause at 2.5 makes its reaction and blows up one sensor. The sensor's
// destruction, delivered at 4.5, is what reports the side's win.
TEST(Vantor33Events, TheRaceEachCauseBlowsTheSensorWhoseDestructionReportsTheWin) {
  struct Case {
    const char* cause;
    const char* reaction;
    const char* sensor;
    const char* win;
  };
  const Case cases[] = {{"Btank1 at the hill", "Blue_tank_reached_Hill", "sen2", "Blue_side_wins"},
                        {"Rtank2 destroyed", "Red_Tank_destroyed", "sen2", "Blue_side_wins"},
                        {"Rtank1 at the hill", "Red_tank_reached_Hill", "sen1", "Red_side_wins"},
                        {"Btank1 destroyed", "Blue_tank_destroyed", "sen1", "Red_side_wins"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    Scenario scenario;
    scenario.addGlobal().add("sen1").add("sen2");
    // Only one of the four branches below matches in each case.
    const std::string cause = c.cause;
    if (cause == "Btank1 at the hill") scenario.reached("Btank1", 1000, "Ondervek", 2.5);
    if (cause == "Rtank1 at the hill") scenario.reached("Rtank1", 1000, "Ondervek", 2.5);
    if (cause == "Rtank2 destroyed") scenario.destroy(2.5, "Rtank2");
    if (cause == "Btank1 destroyed") scenario.destroy(2.5, "Btank1");
    scenario.destroy(4.5, c.sensor);
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(trace.count(reaction(c.reaction)), 1u);
    EXPECT_EQ(trace.count(script("Texplode", c.sensor)), 1u);
    // The win lands at 4.5 and not at 2.5, so it follows the sensor's destruction rather than the
    // cause.
    EXPECT_EQ(trace.timesOf(reaction(c.win)), std::vector<double>{4.5});
  }
}

// Blue loses two tanks, yet its loss reaction and debrief come only once. Red wins at 4.5 through
// sen1, and blue then wins at 6.5 after Btank1 reaches the hill, so one side's win does not block
// the other's.
TEST(Vantor33Events, BothSidesCanWinAndASecondLossReportsNothingMore) {
  Scenario scenario;
  scenario.addGlobal().add("sen1").add("sen2");
  scenario.destroy(2.5, "Btank1").destroy(3.5, "Btank2").destroy(4.5, "sen1");
  scenario.reached("Btank1", 1000, "Ondervek", 5.5).destroy(6.5, "sen2");
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.count(reaction("Blue_tank_destroyed")), 1u);
  EXPECT_EQ(trace.count(callText("Sim_Actions_SubmitDebriefEvent", {str("BlueC_des")})), 1u);
  EXPECT_EQ(trace.timesOf(reaction("Red_side_wins")), std::vector<double>{4.5});
  EXPECT_EQ(trace.timesOf(reaction("Blue_side_wins")), std::vector<double>{6.5});
}

}  // namespace
