// The roster through the stand-in host: every class answers to its name, the
// passive ones drop their first tick, and each handleEvent shape treats
// records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor57_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(Vantor57RosterInHost, EveryClassAnswersToItsNameAndOnlyThePassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Austin 1 Character", 900).addAs("austin1character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 63u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Austin 1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"austin1character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // A passive character gets the first record of its chain and schedules no other.
    const std::vector<double> ticks = in(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3};
    EXPECT_EQ(trace.timesOf(tick(id)), ticks);
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(id) + ", "), in(kPassive, entity) ? 1u : 4u);
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
  // The aircraft's instructor ends its cycle on every tick.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {"900"})), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor57RosterInHost, TheLibraryCharactersIgnoreProgramRecordsAndTakeCommands) {
  const int command = 3, suspendRecord = 5;
  Scenario scenario;
  scenario.addAll({"Austin1", "Ford1", "SAM1_3"});
  for (const char* entity : {"Austin1", "Ford1", "SAM1_3"}) {
    scenario.setStates(1.5, entity, 2, 2).deliver(1.5, entity, {{"type", suspendRecord}});
    scenario.deliver(2.5, entity, {{"type", command}, {"command", 11}});
  }
  const Trace trace = run(scenario, 3.5);
  for (const char* entity : {"Austin1", "Ford1", "SAM1_3"}) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {2,2,0,-1,7}").empty());
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,5}").empty());
    // The command updates the behaviour at once and starts no second chain.
    EXPECT_FALSE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,11,-1,3}").empty());
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(id) + ", "), 4u);
  }
}

}  // namespace
}  // namespace vantor57_test
