// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor34_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::vector<double> seconds(double first, double last, double step = 1.0) {
  std::vector<double> all;
  for (double t = first; t <= last; t += step) all.push_back(t);
  return all;
}

TEST(Vantor34RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Only the case of the first letter differs from "jeep1Character".
  scenario.addAs("Jeep1Character", 900).addAs("jeep1 Character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 76u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Jeep1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"jeep1 Character\" = 1"), 1u);  // the space is dropped
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + classOf(entity) + "\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : seconds(1, 3)));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), seconds(1, 3));
}

TEST(Vantor34RosterInHost, CommandsReachOnlyLibraryBehavioursAndRecordsToPassiveCharactersDoNothing) {
  const nlohmann::json command = {{"type", 3}, {"command", 18}};
  Scenario scenario;
  scenario.addAll({"Tank5", "Rio7", "Ulvane1", "jeep1"});
  scenario.deliver(2.5, "Tank5", command).deliver(2.5, "Rio7", command);
  scenario.setStates(2.5, "Ulvane1", 2, 2).setStates(2.5, "jeep1", 2, 2);
  const Trace trace = run(scenario, 4);

  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Tank5")) + " {-2,-2,18,-1,3}").empty());
  // Rio7's site behaviour runs on the command; its motion program does not, and nothing is rescheduled.
  const std::vector<std::string> onCommand = trace.callsDuring("handleEvent " + arg(idOf("Rio7")) + " {-2,-2,18,-1,3}");
  EXPECT_NE(std::find(onCommand.begin(), onCommand.end(), callText("Sim_Behavior_SetEndCycle", {arg(idOf("Rio7"))})),
            onCommand.end());
  for (const std::string& call : onCommand) {
    EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(") || call.starts_with("Sim_Script_M")) << call;
  }
  for (const char* entity : {"Ulvane1", "jeep1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,2,0,-1,7}").empty()) << entity;
  }
  EXPECT_EQ(trace.count("Sim_Script_", idOf("Ulvane1")) + trace.count("Sim_Script_", idOf("jeep1")), 0u);
}

TEST(Vantor34RosterInHost, SuspendRecordsFreezeTheProgramOnlyWhileTheSiteBehaviourRunsOn) {
  const nlohmann::json suspendRecord = {{"type", 5}}, resumeRecord = {{"type", 6}};
  Scenario scenario;
  scenario.add("SA2_1L1").add("Jeep2");
  // State 2 reaches the suspended launcher program: it runs at the first tick after the resume.
  scenario.deliver(1.5, "SA2_1L1", suspendRecord)
      .setStates(2.5, "SA2_1L1", 2, kEnded)
      .deliver(5.5, "SA2_1L1", resumeRecord);
  // Jeep2 sleeps for ten ticks of its 470 s wait, so it leaves ten seconds late.
  scenario.deliver(100.5, "Jeep2", suspendRecord).deliver(110.5, "Jeep2", resumeRecord);
  const Trace trace = run(scenario, 490);

  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf("SA2_1L1"))})).size(), 490u);
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", "SA2_1L1")), std::vector<double>{6});
  EXPECT_EQ(scriptsOf(trace, "Jeep2"),
            (std::vector<std::string>{
                at(1, own("Sim_Script_Mhover", "Jeep2")), at(100.5, own("Sim_Script_Sleep", "Jeep2")),
                at(110.5, own("Sim_Script_WakeUp", "Jeep2")), at(481, trackPath("Jeep2", "Tankpath1", 380))}));
}

struct OtherProgramCase {
  const char* entity;
  int triggerState;
  int motionState;
  std::vector<std::string> calls;  // the entity's script calls over 500 s
};

TEST(Vantor34RosterInHost, ARecordThatSetsOneProgramEndsTheOtherOfACharacterWithBoth) {
  const OtherProgramCase cases[] = {
      // Event 2's record during the 10 s hover: blown up, and the inbound path never flown.
      {"Jolly1", 2, kEnded, {at(1, own("Sim_Script_Mhover", "Jolly1")), at(5.5, own("Sim_Script_Texplode", "Jolly1"))}},
      // Event 14's: straight home, nothing from the trigger program.
      {"Jolly1",
       kEnded,
       4,
       {at(1, own("Sim_Script_Mhover", "Jolly1")), at(5.5, trackPath("Jolly1", "JollyBack", 750))}},
      // The column tank fires and never leaves along "Tankpath1" at 473 s.
      {"Tank5", 2, kEnded, {at(1, own("Sim_Script_Mhover", "Tank5")), at(5.5, launch("Tank5", "Jolly1", 1))}},
      // The helicopter fires and never hovers again at 465 s.
      {"MI24_4",
       2,
       kEnded,
       {at(1, own("Sim_Script_TdisableCombat", "MI24_4")), at(1, own("Sim_Script_Mhover", "MI24_4")),
        at(5.5, launch("MI24_4", "Jolly2", 1))}},
  };
  for (const OtherProgramCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + arg(c.triggerState) + "," + arg(c.motionState));
    Scenario scenario;
    scenario.add(c.entity).setStates(5.5, c.entity, c.triggerState, c.motionState);
    const Trace trace = run(scenario, 500);
    EXPECT_EQ(scriptsOf(trace, c.entity), c.calls);
  }
}

}  // namespace
}  // namespace vantor34_test
