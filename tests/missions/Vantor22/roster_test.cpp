// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it, and each shape sends each record type to the
// members its row names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor22_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor22RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 52u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char* character;
  bool accepted;
};

TEST(Vantor22RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  const NameCase cases[] = {
      {"SA10_Lanucher_1Character", true},
      {"SA10_Launcher_1Character", false},  // spelled as the word is
      {"SA10_Lanucher_4Character", true},
      {"Smoky1-UH60Character", false},  // the hyphen goes, the underscore does not
                                        // come back
      {"Smoky1_UH60 Character", true},
      {"smoky1_UH60Character", false},
      {"AlertMiG29_1Character", true},
      {"AlertMig29_1Character", false},
      {"Sen Radar Dest Character", true},
      {"T72_5Character", false},
      {"GlobalCharacter", true},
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

TEST(Vantor22RosterInHost, OnMI24_1ACommandReachesOnlyTheHelicopterAndSuspendOnlyItsTwoPrograms) {
  const int command = 3, suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("MI24_1");
  scenario.deliver(2.5, "MI24_1", {{"type", suspendRecord}}).deliver(5.5, "MI24_1", {{"type", resumeRecord}});
  scenario.deliver(6.5, "MI24_1", {{"type", command}, {"command", 11}});
  const Trace trace = run(scenario, 208);
  const std::string mi24 = arg(idOf("MI24_1"));
  // Both programs stand still for the three seconds of the suspension.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Mhover", {mi24})), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Sleep", {mi24})), std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_WakeUp", {mi24})), std::vector<double>{5.5});
  EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + mi24 + ", \"MI24_1Path\""), std::vector<double>{204});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Quillet5"))})), std::vector<double>{204});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Quillet6"))})), std::vector<double>{207});
  // The helicopter behaviour runs on every tick, suspended programs or not,
  // and once more for the command, which is not scheduled again.
  const std::vector<double> ends = trace.timesOf(callText("Sim_Behavior_SetEndCycle", {mi24}));
  ASSERT_GE(ends.size(), 7u);
  EXPECT_EQ(std::vector<double>(ends.begin(), ends.begin() + 7), (std::vector<double>{1, 2, 3, 4, 5, 6, 6.5}));
  EXPECT_EQ(trace.count("> handleEvent " + mi24 + " {-2,-2,11,-1,3}"), 1u);
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + mi24 + ", 1, {-2,-2,11,-1,3})"), 0u);
}

TEST(Vantor22RosterInHost, ASetStatesRecordReachesOnlyTheProgramsItsShapeHas) {
  Scenario scenario;
  scenario.addAll({"SA10_Lanucher_1", "Flanker1", "EWR_Radome1", "Smoky1_UH60"});
  // SA10_Lanucher_1 takes the trigger state only; Flanker1 (library only) ignores the record.
  scenario.setStates(2.5, "SA10_Lanucher_1", 2, 3).setStates(2.5, "Flanker1", 2, 2);
  // The other field of these two records reaches no program of theirs.
  scenario.setStates(2.5, "EWR_Radome1", 2, 3).setStates(2.5, "Smoky1_UH60", 4, 3);
  const Trace trace = run(scenario, 8);
  std::vector<std::string> scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.time > 2) scripts.push_back(arg(line.time) + " " + line.text);
  }
  const std::string smoky = arg(idOf("Smoky1_UH60"));
  EXPECT_EQ(
      scripts,
      (std::vector<std::string>{
          arg(2.5) + " " + callText("Sim_Script_Texplode", {arg(idOf("SA10_Lanucher_1"))}),
          arg(2.5) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf("Quillet3"))}),
          arg(2.5) + " " + callText("Sim_Script_Mhover", {smoky}),
          arg(7) + " " + callText("Sim_Script_MtrackPath", {smoky, str("SmokyPathFrom"), "1", "0", "0", "0", "1500"}),
      }));
  // Flanker1's wrapper goes on waiting on every tick.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf("Flanker1"))})),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace vantor22_test
