// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it, and each shape treats ticks and records as its row
// says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor46_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor46RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 98u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

struct NameCase {
  const char* character;
  bool accepted;
};

TEST(Vantor46RosterInHost, NormalisationKeepsUnderscoresAndCaseAndDropsOnlyItsMarks) {
  const NameCase cases[] = {
      {"Sa6_1Launcher1Character", true},
      {"Sa6-1Launcher1Character", false},    // the hyphen goes, nothing takes the underscore's place
      {"Sa6_ 1Launcher1Character", true},    // the space goes
      {"Sa6_1Launcher1 (Character)", true},  // so do the parentheses
      {"NorthtMig1Character", true},
      {"NorthMig1Character", false},  // without the t before "Mig"
      {"aaa1Character", false},
      {"OilPump1_1Character", true},
      {"OilPump11Character", false},
      {"GlobalCharacter", true},
      {"Global Character!", true},
  };
  Scenario scenario;
  int id = 900;
  for (const NameCase& c : cases) scenario.addAs(c.character, id++);
  const Trace trace = run(scenario, 0);
  id = 900;
  for (const NameCase& c : cases) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id++) + " \"" + c.character +
                          "\" = " + (c.accepted ? "1" : "0")),
              1u)
        << c.character;
  }
}

TEST(Vantor46RosterInHost, RecordsReachOnlyTheMembersTheirShapeForwardsThemTo) {
  const int command = 3;
  Scenario scenario;
  scenario.addAll({"Sa6_1Launcher1", "Sa6_3Launcher1", "AtmoTank1", "Tank01"});
  // library and trigger: state 2 stops the combat once; the site behaviour still runs every tick
  scenario.setStates(2.5, "Sa6_1Launcher1", 2, kEnded).setStates(3.5, "Sa6_1Launcher1", 2, kEnded);
  // library only: a set-states record is ignored
  scenario.setStates(2.5, "Sa6_3Launcher1", 2, kEnded);
  // trigger only: a command is ignored, and state 2 still blows the tank up afterwards
  scenario.deliver(2.5, "AtmoTank1", {{"type", command}, {"command", 11}}).setStates(3.5, "AtmoTank1", 2, kEnded);
  // passive: records of every type are ignored
  scenario.setStates(2.5, "Tank01", 2, 2).deliver(2.5, "Tank01", {{"type", command}, {"command", 11}});
  const Trace trace = run(scenario, 6);

  const int launcher = idOf("Sa6_1Launcher1"), site = idOf("Sa6_3Launcher1"), atmo = idOf("AtmoTank1"),
            tank = idOf("Tank01");
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TdisableCombat", {arg(launcher)})), (std::vector<double>{2.5, 3.5}));
  const std::vector<double> everyTick = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(launcher)})), everyTick);
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(site)})), everyTick);
  EXPECT_EQ(trace.count("Sim_Script_TdisableCombat(" + arg(site) + ")"), 0u);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {arg(atmo)})), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(atmo)})), std::vector<double>{3.5});
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(atmo) + ", "), 7u);  // start and six ticks: one chain
  EXPECT_EQ(trace.timesOf(tick(tank)), std::vector<double>{1});
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(tank) + ", "), 1u);
}

}  // namespace
}  // namespace vantor46_test
