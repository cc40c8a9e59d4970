// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it, and the convoy's shape sends each record type to
// the members its row names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor45_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor45RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 78u);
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

TEST(Vantor45RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  const NameCase cases[] = {
      {"NuclearBuiding4Character", true},
      {"Nuclear Buiding-4Character", true},
      {"NuclearBuilding4Character", false},  // with the l the other buildings have
      {"Nuclearbuilding1Character", true},
      {"NuclearBuilding1Character", false},
      {"GlobalCharacter", true},
      {"Rio_4Character", false},  // a fourth Rio
      {"Defender9Character", false},
      {"Def9Character", true},
      {"SA6launch1Character", true},
      {"SA6Launch1Character", false},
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

TEST(Vantor45RosterInHost, ConvoyRecordsReachOnlyItsProgramsWhileTankBehaviorKeepsTicking) {
  const int command = 3, suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("Con2");
  scenario.setStates(1.5, "Con2", kEnded, 2);  // hover, the path 4.0 s of countdown later
  scenario.deliver(2.5, "Con2", {{"type", suspendRecord}}).deliver(5.5, "Con2", {{"type", resumeRecord}});
  scenario.deliver(6.5, "Con2", {{"type", command}, {"command", 11}});
  const Trace trace = run(scenario, 9);
  const std::string con2 = arg(idOf("Con2"));
  std::vector<std::string> scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  // The countdown stands still from 2.5 to 5.5: three of its four seconds are left at the resume.
  EXPECT_EQ(scripts,
            (std::vector<std::string>{
                arg(1) + " " + callText("Sim_Script_Mhover", {con2}),
                arg(1.5) + " " + callText("Sim_Script_Mhover", {con2}),
                arg(2.5) + " " + callText("Sim_Script_Sleep", {con2}),
                arg(5.5) + " " + callText("Sim_Script_WakeUp", {con2}),
                arg(8) + " " + callText("Sim_Script_MtrackPath", {con2, str("ConPath"), "1", "0", "0", "0", "700"}),
            }));
  // TankBehavior on every tick, suspended programs or not, and once more for the command.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {con2})),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 6.5, 7, 8, 9}));
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + con2 + ", "), 10u);  // start and nine ticks
}

}  // namespace
}  // namespace vantor45_test
