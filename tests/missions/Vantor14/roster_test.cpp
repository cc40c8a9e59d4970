// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it, only the passive ones stop ticking, and Olds_1's
// records reach only its motion program.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor14_test {
namespace {

std::string tick(int id) {
  return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}";
}

TEST(Vantor14RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 82u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"),
            1u);
  for (const std::string &entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) +
                          " \"" + entity + "Character\" = 1"),
              1u);
    const bool passive =
        std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(
        trace.timesOf(tick(id)),
        (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char *character;
  bool accepted;
};

TEST(Vantor14RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  const NameCase cases[] = {
      {"Camp_ZSU_1Character", true},
      {"Camp_ ZSU_ 1Character", true}, // the spaces go, the underscores stay
      {"Camp-ZSU-1Character",
       false}, // the hyphens go and nothing takes their place
      {"CampZSU1Character", false},
      {"CampAnttena_2Character", true},
      {"CampAntenna_2Character", false},
      {"HQCharacter", true},
      {"hqCharacter", false},
      {"MboatCharacter", true},
      {"Mboat1Character", false},
      {"WaterCharacter", true},
      {"Fence4Character", true},
      {"Fence5Character", false},
      {"Olds_1MotionBehavior", false},
      {"Sen_MissionSuccessTriggerBehavior", false},
      {"Counter2EventBehavior", false},
      {"GlobalCharacter", true},
  };
  Scenario scenario;
  int id = 900;
  for (const NameCase &c : cases)
    scenario.addAs(c.character, id++);
  const Trace trace = run(scenario, 0);
  id = 900;
  for (const NameCase &c : cases) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id++) +
                          " \"" + c.character +
                          "\" = " + (c.accepted ? "1" : "0")),
              1u)
        << c.character;
  }
}

TEST(Vantor14RosterInHost,
     Olds1sRecordsReachOnlyItsMotionProgramWhileMissionBehaviorKeepsTicking) {
  const int suspendRecord = 5, resumeRecord = 6, command = 3;
  Scenario scenario;
  scenario.add("Olds_1");
  scenario.deliver(2.5, "Olds_1", {{"type", suspendRecord}})
      .deliver(4.5, "Olds_1", {{"type", resumeRecord}});
  scenario.setStates(5.5, "Olds_1", 2,
                     3); // the trigger state has nowhere to go
  scenario.deliver(6.5, "Olds_1", {{"type", command}, {"command", 11}});
  scenario.setStates(7.5, "Olds_1", 2, kEnded); // ends the motion program
  scenario.setStates(9.5, "Olds_1", kEnded, 2);
  const Trace trace = run(scenario, 12);
  const std::string olds = arg(idOf("Olds_1"));
  std::vector<std::string> scripts;
  for (const Line &line : trace.filter({"Sim_Script_"}))
    scripts.push_back(arg(line.time) + " " + line.text);
  EXPECT_EQ(
      scripts,
      (std::vector<std::string>{
          arg(1) + " " +
              callText("Sim_Script_MtrackPath",
                       {olds, str("Olds_Path"), "1", "0", "0", "0", "360"}),
          arg(2.5) + " " + callText("Sim_Script_Sleep", {olds}),
          arg(4.5) + " " + callText("Sim_Script_WakeUp", {olds}),
          arg(5.5) + " " +
              callText("Sim_Script_MtrackPath", {olds, str("Olds_PathBack"),
                                                 "1", "0", "0", "0", "1600"}),
          arg(9.5) + " " + callText("Sim_Script_Mhover", {olds}),
      }));
  // MissionBehavior on every tick, suspended program or not, and once more
  // for the command; it stops combat on every update.
  EXPECT_EQ(trace.timesOf("Sim_BActions_StopCombat(" + olds),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 6.5, 7, 8, 9, 10, 11, 12}));
}

} // namespace
} // namespace vantor14_test
