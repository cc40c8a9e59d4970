// The roster through the stand-in host: every class answers to its own
// case-sensitive name, and each handleEvent shape treats ticks and records
// as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor72_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string schedule(std::string_view entity) { return "Sim_Behavior_Schedule(" + arg(idOf(entity)) + ", "; }

TEST(Vantor72RosterInHost, EveryClassAnswersToItsExactNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Keys are case-sensitive: a lower-case first letter, and sen1 spelt as its neighbour Sen2 is.
  scenario.addAs("mig8Character", 900).addAs("Sen1Character", 901).addAs("Mig 8Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 101u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"mig8Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sen1Character\" = 0"), 1u);
  // The space is dropped from a request, so this is Mig8's class.
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Mig 8Character\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor72RosterInHost, CommandsReachOnlyLibraryBehavioursAndSetStatesOnlyPrograms) {
  const nlohmann::json command = {{"type", 3}, {"command", 11}};
  Scenario scenario;
  scenario.addAll({"Austin_1", "sen1", "Trench7", "Mig8", "sa2l1"});
  for (const char* entity : {"Austin_1", "sen1", "Trench7"}) scenario.deliver(1.5, entity, command);
  for (const char* entity : {"Mig8", "Trench7", "sa2l1"}) scenario.setStates(2.5, entity, 2, kEnded);
  const Trace trace = run(scenario, 4);

  // Austin_1's strike behaviour runs once on the command, and nothing is scheduled for it.
  const std::vector<std::string> onCommand =
      trace.callsDuring("handleEvent " + arg(idOf("Austin_1")) + " {-2,-2,11,-1,3}");
  EXPECT_EQ(std::count(onCommand.begin(), onCommand.end(), own("Sim_Behavior_SetEndCycle", "Austin_1")), 1);
  for (const std::string& call : onCommand) EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
  EXPECT_EQ(trace.count(schedule("Austin_1")), 5u);  // start and ticks 1 to 4

  for (const char* entity : {"sen1", "Trench7"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,11,-1,3}").empty()) << entity;
  }
  for (const char* entity : {"Mig8", "Trench7"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,-2,0,-1,7}").empty()) << entity;
  }
  // The launcher's program runs state 2 within the record; its site behaviour is not updated by it.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("sa2l1")) + " {2,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_TdisableCombat", "sa2l1")});
  EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "sa2l1")), (std::vector<double>{1, 2, 3, 4}));
}

TEST(Vantor72RosterInHost, ASuspendRecordSendsRio22ToSleepAndFreezesItsPathWhileItsTicksGoOn) {
  Scenario scenario;
  scenario.add("Rio22");
  scenario.deliver(0.5, "Rio22", {{"type", 5}}).deliver(3.5, "Rio22", {{"type", 6}});
  const Trace trace = run(scenario, 6);
  const int rio = idOf("Rio22");
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(rio) + " {-2,-2,0,-1,5}"),
            std::vector<std::string>{own("Sim_Script_Sleep", "Rio22")});
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(rio) + " {-2,-2,0,-1,6}"),
            std::vector<std::string>{own("Sim_Script_WakeUp", "Rio22")});
  EXPECT_EQ(trace.timesOf(tick(rio)), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(trace.count(schedule("Rio22")), 7u);
  const std::string path = callText("Sim_Script_MtrackPath", {arg(rio), str("RioPath"), "1", "0", "0", "0", "700"});
  EXPECT_EQ(trace.timesOf(path), std::vector<double>{4});
  EXPECT_EQ(trace.count("Sim_Script_MtrackPath("), 1u);
}

}  // namespace
}  // namespace vantor72_test
