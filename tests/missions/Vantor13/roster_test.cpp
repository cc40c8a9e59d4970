// The roster through the stand-in host: every class answers to its name,
// and each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor13_test {
namespace {

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSuspendRecord = runtime::kEventSuspend;
constexpr int kResumeRecord = runtime::kEventResume;
constexpr int kFireRecord = runtime::kEventFire;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

TEST(Vantor13RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Normalisation drops spaces and hyphens but keeps case and underscores.
  scenario.addAs("Bwatch 1Character", 900).addAs("Sa6-L2Character", 901).addAs("sa6_l2Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 88u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Bwatch 1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sa6-L2Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"sa6_l2Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A passive character's first tick is dropped, and with it its chain.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// Records that reach a character whose row has nothing to give them to.
TEST(Vantor13RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const Case cases[] = {
      {"Blu2", {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}}},
      {"Blu2", {{"type", kCommand}, {"command", 11}}},
      {"Mig11", {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}}},
      {"Mig11", {{"type", kSuspendRecord}}},
      {"Mig29_4", {{"type", kFireRecord}, {"eventIndex", 3}}},
      {"MI24_2", {{"type", kCommand}, {"command", 11}}},
      {"MI24_2", {{"type", kFireRecord}, {"eventIndex", 1}}},
      {"Def1", {{"type", kCommand}, {"command", 11}}},
      {"Tank3", {{"type", kCommand}, {"command", 11}}},
      {"Tank3", {{"type", kFireRecord}, {"eventIndex", 2}}},
      {"SA6_L1", {{"type", kFireRecord}, {"eventIndex", 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 12);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    // The same calls as without the record.
    Scenario plain;
    plain.add(c.entity);
    std::vector<std::string> withRecord, without;
    for (const Line& line : trace.lines)
      if (!line.text.starts_with("> ")) withRecord.push_back(at(line.time, line.text));
    for (const Line& line : run(plain, 12).lines)
      if (!line.text.starts_with("> ")) without.push_back(at(line.time, line.text));
    EXPECT_EQ(withRecord, without);
  }
}

TEST(Vantor13RosterInHost, SetStatesRecordsReachTheProgramsByTheirKind) {
  Scenario scenario;
  scenario.addAll({"Def1", "RioA", "Tank7", "Artillery5", "SA6_L1", "SA8_2"});
  // Trigger only: the trigger state, whatever the motion state says.
  scenario.setStates(1.5, "Def1", 2, 2);
  // Motion only: the motion state; RioA's state 2 is its path call.
  scenario.setStates(0.5, "RioA", 1, 2);
  // Trigger and motion with only a trigger state: Tank7's state 3 ends its
  // fire, and the -2 ends its motion program in the hover wait.
  scenario.setStates(2.5, "Tank7", 3, kEnded);
  // Trigger and motion with both: Artillery5's state 3 stops the fire to come,
  // its motion state 2 is its path call at once.
  scenario.setStates(1.5, "Artillery5", 3, 2);
  // Library and trigger: the trigger state; library and motion: the motion state.
  scenario.setStates(2.5, "SA6_L1", 2, 1).setStates(3.5, "SA8_2", 2, 2);
  const Trace trace = run(scenario, 420);

  const auto id = [](std::string_view entity) { return arg(idOf(entity)); };
  const std::string launch = callText("Sim_Script_TlaunchAtTarget", {id("Def1"), id("Tank1"), "0"});
  const std::vector<std::string> def1 = scriptsOf(trace, "Def1");
  ASSERT_GE(def1.size(), 2u);
  EXPECT_EQ(def1[0], at(1.5, launch));
  EXPECT_EQ(def1[1], at(9, launch));
  EXPECT_EQ(scriptsOf(trace, "RioA"),
            (std::vector<std::string>{
                at(0.5, callText("Sim_Script_MtrackPath", {id("RioA"), str("ArtP1"), "1", "0", "0", "0", "1000"}))}));
  EXPECT_EQ(scriptsOf(trace, "Tank7"), (std::vector<std::string>{at(1, callText("Sim_Script_Mhover", {id("Tank7")}))}));
  EXPECT_EQ(
      scriptsOf(trace, "Artillery5"),
      (std::vector<std::string>{
          at(1, callText("Sim_Script_Mhover", {id("Artillery5")})),
          at(1.5, callText("Sim_Script_MtrackPath", {id("Artillery5"), str("ArtP1"), "1", "0", "0", "0", "1000"}))}));
  EXPECT_EQ(scriptsOf(trace, "SA6_L1"),
            (std::vector<std::string>{at(1, callText("Sim_Script_TenableCombat", {id("SA6_L1")})),
                                      at(2.5, callText("Sim_Script_TdisableCombat", {id("SA6_L1")}))}));
  EXPECT_EQ(scriptsOf(trace, "SA8_2"),
            (std::vector<std::string>{
                at(1, callText("Sim_Script_Mhover", {id("SA8_2")})),
                at(3.5, callText("Sim_Script_MtrackPath", {id("SA8_2"), str("ArtP1"), "1", "0", "0", "0", "1000"}))}));
}

TEST(Vantor13RosterInHost, SuspendRecordsReachOnlyTheProgramsAndCommandsOnlyTheLibraryBehaviour) {
  Scenario scenario;
  scenario.addAll({"AAA3", "AAA4", "SA6_2L1"});
  // AAA3 in its 3 s hover wait: the motion program sleeps from 1.5 to 4.5,
  // and the wait goes on from where it stopped.
  scenario.deliver(1.5, "AAA3", {{"type", kSuspendRecord}}).deliver(4.5, "AAA3", {{"type", kResumeRecord}});
  // A command makes one more update of the site behaviour and none of the
  // program: weapons safe (18) switches combat off through the site commands.
  scenario.deliver(2.5, "AAA4", {{"type", kCommand}, {"command", 18}});
  scenario.deliver(1.5, "SA6_2L1", {{"type", kSuspendRecord}})
      .setStates(2.5, "SA6_2L1", 2, kEnded)
      .deliver(3.5, "SA6_2L1", {{"type", kCommand}, {"command", 17}})
      .deliver(5.5, "SA6_2L1", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 10);

  const std::string aaa3 = arg(idOf("AAA3")), aaa4 = arg(idOf("AAA4")), sa6 = arg(idOf("SA6_2L1"));
  EXPECT_EQ(scriptsOf(trace, "AAA3"),
            (std::vector<std::string>{
                at(1, callText("Sim_Script_Mhover", {aaa3})), at(1.5, callText("Sim_Script_Sleep", {aaa3})),
                at(4.5, callText("Sim_Script_WakeUp", {aaa3})),
                at(7, callText("Sim_Script_MtrackPath", {aaa3, str("TankP2"), "1", "0", "0", "0", "800"}))}));
  // The site behaviour is updated on every tick, suspended program or not.
  EXPECT_EQ(trace.timesOf(endCycle("AAA3")), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  EXPECT_EQ(scriptsOf(trace, "AAA4"),
            (std::vector<std::string>{
                at(1, callText("Sim_Script_Mhover", {aaa4})), at(2.5, callText("Sim_Script_TdisableCombat", {aaa4})),
                at(4, callText("Sim_Script_MtrackPath", {aaa4, str("TankP3"), "1", "0", "0", "0", "800"}))}));
  EXPECT_EQ(trace.timesOf(endCycle("AAA4")), (std::vector<double>{1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10}));
  // One tick chain: start and the ten ticks schedule; the command does not.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + aaa4 + ", "), 11u);

  // The trigger program of a site takes a state while suspended and acts on
  // it at the first tick after the resume; no Sleep, it is no motion program.
  // The weapons-free command at 3.5 is the site behaviour's own doing.
  EXPECT_EQ(scriptsOf(trace, "SA6_2L1"),
            (std::vector<std::string>{at(1, callText("Sim_Script_TenableCombat", {sa6})),
                                      at(3.5, callText("Sim_Script_TenableCombat", {sa6})),
                                      at(6, callText("Sim_Script_TdisableCombat", {sa6}))}));
  EXPECT_EQ(trace.timesOf(endCycle("SA6_2L1")), (std::vector<double>{1, 2, 3, 3.5, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace vantor13_test
