// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick, and the records each form takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor04_test {
namespace {

std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " " + tickRecord(); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor04RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // The hyphen is dropped, and "Trench1Character" names no class.
  scenario.addAs("Trench-1Character", 900).addAs("Trench_ 1Character", 901).addAs("aaaCharacter", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Trench-1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Trench_ 1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"aaaCharacter\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// On every tick of a SAM site its site behaviour runs first and its trigger
// program second: the first tick enables combat after the behaviour's calls.
TEST(Vantor04RosterInHost, ASamSitesTickRunsItsSiteBehaviourThenItsProgram) {
  for (const std::string& site : kSamSites) {
    SCOPED_TRACE(site);
    Scenario scenario;
    scenario.add(site);
    const Trace trace = run(scenario, 2.5);
    const Calls first = trace.callsDuring("handleEvent " + arg(idOf(site)) + " " + tickRecord(), 1);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[first.size() - 3], own("Sim_Behavior_SetEndCycle", site));
    EXPECT_EQ(first[first.size() - 2], own("Sim_Script_TenableCombat", site));
    EXPECT_EQ(first.back(), callText("Sim_Behavior_Schedule", {arg(idOf(site)), "1", tickRecord()}));
    const Calls second = trace.callsDuring("handleEvent " + arg(idOf(site)) + " " + tickRecord(), 2);
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[second.size() - 2], own("Sim_Behavior_SetEndCycle", site));
    EXPECT_EQ(std::count(second.begin(), second.end(), own("Sim_Script_TenableCombat", site)), 0);
  }
}

// A command reaches a SAM site's behaviour once and schedules nothing; a
// marker's program takes no command. A set-states record reaches only the
// site's program.
TEST(Vantor04RosterInHost, CommandsAndSetStatesRecordsToTheSites) {
  Scenario scenario;
  scenario.addAll({"sam21l1", "Sen3", "sam31l1"});
  scenario.deliver(1.5, "sam21l1", {{"type", 3}, {"command", 18}});
  scenario.deliver(1.5, "Sen3", {{"type", 3}, {"command", 18}});
  scenario.setStates(1.5, "sam31l1", 2, kEnded);
  const Trace trace = run(scenario, 3.5);
  const Calls command = trace.callsDuring("handleEvent " + arg(idOf("sam21l1")) + " {-2,-2,18,-1,3}");
  EXPECT_EQ(std::count(command.begin(), command.end(), own("Sim_Script_TdisableCombat", "sam21l1")), 1);
  EXPECT_EQ(std::count(command.begin(), command.end(), own("Sim_Behavior_SetEndCycle", "sam21l1")), 1);
  EXPECT_EQ(std::count(command.begin(), command.end(), own("Sim_Script_TenableCombat", "sam21l1")), 0);
  EXPECT_TRUE(std::none_of(command.begin(), command.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule("); }));
  EXPECT_EQ(trace.timesOf(tick(idOf("sam21l1"))), (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Sen3")) + " {-2,-2,18,-1,3}").empty());
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("sam31l1")) + " {2,-2,0,-1,7}"),
            Calls{own("Sim_Script_TdisableCombat", "sam31l1")});
}

// A suspend record freezes sen1's program but not its tick chain, and means
// nothing to a library character.
TEST(Vantor04RosterInHost, SuspendRecordsReachOnlyPrograms) {
  Scenario scenario;
  scenario.addAll({"sen1", "AAA"});
  scenario.deliver(10.5, "sen1", {{"type", 5}}).deliver(20.5, "sen1", {{"type", 6}});
  scenario.deliver(10.5, "AAA", {{"type", 5}});
  const Trace trace = run(scenario, 140);
  EXPECT_EQ(scripts(trace), (Calls{at(1, own("Sim_Script_TvisibleOff", "sen1")),
                                   at(131, callText("Sim_Script_TplayMessage", {arg(soundIdOf("Dastrel10"))}))}));
  EXPECT_EQ(trace.count(tick(idOf("sen1"))), 140u);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("AAA")) + " {-2,-2,0,-1,5}").empty());
  EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", "AAA")).size(), 140u);
}

}  // namespace
}  // namespace vantor04_test
