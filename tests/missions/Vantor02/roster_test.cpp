// The roster through the stand-in host: every class answers to its name and
// keeps one tick chain, and each handleEvent shape treats records as its row says.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor02_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor02RosterInHost, EveryClassAnswersToItsNormalisedNameAndKeepsTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // The space and the case: the name is normalised, then matched exactly.
  scenario.addAs("Sensor Begining Character", 900).addAs("sensorbeginingcharacter", 901);
  scenario.addAs("Sensor-Begining.Character", 902).addAs("SensorBegining", 903);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 39u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sensor Begining Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"sensorbeginingcharacter\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Sensor-Begining.Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 903 \"SensorBegining\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // No passive character: every chain goes on.
    EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
  // The character handed out for "Sensor Begining Character" is the marker's:
  // it makes its entity invisible on its first tick.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {"900"})), std::vector<double>{1});
}

TEST(Vantor02RosterInHost, EachShapeForwardsOnlyTheRecordsItsRowNames) {
  const int command = 3, suspendRecord = 5;
  Scenario scenario;
  scenario.addAll({"F15_1", "S1", "S2", "Drovanth"});
  // library: set-states and suspend records are ignored; a command updates
  // the behaviour and starts no second chain
  scenario.setStates(1.5, "F15_1", 2, kEnded)
      .deliver(1.5, "F15_1", {{"type", suspendRecord}})
      .deliver(2.5, "F15_1", {{"type", command}, {"command", 11}});
  // program: a command is ignored; trigger 2 explodes the sensor at once
  scenario.deliver(1.5, "S1", {{"type", command}, {"command", 11}}).setStates(2.5, "S1", 2, kEnded);
  // program: a suspend record freezes the program, and a record that
  // arrives meanwhile is stored and acts on the first tick after the resume
  scenario.deliver(1.5, "S2", {{"type", suspendRecord}})
      .setStates(2.5, "S2", 2, kEnded)
      .deliver(4.5, "S2", {{"type", 6}});
  // library+program: a command runs no program
  scenario.deliver(2.5, "Drovanth", {{"type", command}, {"command", 11}});
  const Trace trace = run(scenario, 8.5);

  const int f15 = idOf("F15_1"), s1 = idOf("S1"), s2 = idOf("S2"), drovanth = idOf("Drovanth");
  // start and ticks 1 to 8 schedule; the command and the ignored records schedule nothing.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(f15) + ", "), 9u);
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(drovanth) + ", "), 9u);
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(s1) + ", "), 9u);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(s1) + " {-2,-2,11,-1,3}").empty());
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(s1)})), std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(s2)})), std::vector<double>{5});
  EXPECT_EQ(trace.count("Sim_Script_", f15), 0u);
  EXPECT_EQ(trace.count("Sim_Script_", drovanth), 0u);
}

}  // namespace
}  // namespace vantor02_test
