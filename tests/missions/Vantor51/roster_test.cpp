// The roster through the stand-in host: every class answers to its name, a
// caller's name normalises, passive characters stop after one tick, and
// set-states records reach only characters with a program.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor51_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor51RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Normalisation drops the hyphen; two characters for one name are two.
  scenario.addAs("Trench-1Character", 900).addAs("Kestrow1Character", 901);
  scenario.addAs("Trench_1Character", 902).addAs("kestrow1Character", 903);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Trench-1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Kestrow1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Trench_1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 903 \"kestrow1Character\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf(tick(900)), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(tick(901)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.timesOf(tick(idOf("Kestrow1"))), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// A set-states record means nothing to a library behaviour or a passive
// character; the same record to "Brisko1" blows it up at once.
TEST(Vantor51RosterInHost, SetStatesRecordsReachOnlyPrograms) {
  Scenario scenario;
  scenario.addAll({"Red9", "Hangar1", "PatriotL1", "Brisko1"});
  for (const char* entity : {"Red9", "Hangar1", "PatriotL1", "Brisko1"}) scenario.setStates(2.5, entity, 2, kEnded);
  const Trace trace = run(scenario, 4);
  for (const char* entity : {"Red9", "Hangar1", "PatriotL1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,-2,0,-1,7}").empty()) << entity;
  }
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Brisko1")) + " {2,-2,0,-1,7}"),
            Calls{callText("Sim_Script_Texplode", {arg(idOf("Brisko1"))})});
}

}  // namespace
}  // namespace vantor51_test
