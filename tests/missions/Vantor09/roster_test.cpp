// The roster through the stand-in host: every class answers to its entity's
// name and only the passive ones stop ticking, the records each form takes
// or ignores, and a suspended character that drops them all.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor09_test {
namespace {

std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " " + tickRecord(); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}
// The number of distinct times at which the call was made.
std::size_t ticksWith(const Trace& trace, const std::string& call) {
  std::vector<double> times = trace.timesOf(call);
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times.size();
}
bool schedulesNothing(const Calls& calls) {
  return std::none_of(calls.begin(), calls.end(),
                      [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule"); });
}

TEST(Vantor09RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Wave1SU35_1Character", 900).addAs("wave1SU-35_1Character", 901).addAs("Fam_Qtr_1 Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Wave1SU35_1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"wave1SU-35_1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Fam_Qtr_1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.timesOf(tick(900)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.timesOf(tick(902)), std::vector<double>{1});
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    // The host hands over the entity's name with "Character"; the hyphen goes.
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// A command becomes the first AAA site's pending command and runs its
// behaviour at once: 17 enables combat. Programs alone ignore commands.
TEST(Vantor09RosterInHost, CommandsReachOnlyTheLibraryBehaviours) {
  Scenario scenario;
  scenario.addAll({"AAA50_1", "MI24_1", "PatriotL3", "Dome_1"});
  for (const char* entity : {"AAA50_1", "MI24_1", "PatriotL3", "Dome_1"}) {
    scenario.deliver(2.5, entity, {{"type", 3}, {"command", 17}});
  }
  const Trace trace = run(scenario, 3.5);
  const std::string command = " {-2,-2,17,-1,3}";
  const Calls site = trace.callsDuring("handleEvent " + arg(idOf("AAA50_1")) + command);
  ASSERT_FALSE(site.empty());
  EXPECT_EQ(site.front(), own("Sim_Script_TenableCombat", "AAA50_1"));
  EXPECT_TRUE(schedulesNothing(site));
  for (const char* entity : {"MI24_1", "PatriotL3", "Dome_1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + command).empty()) << entity;
  }
  EXPECT_EQ(trace.timesOf(tick(idOf("AAA50_1"))), (std::vector<double>{1, 2, 3}));
}

// The first AAA site's records reach its program alone: the AAA behaviour
// goes on looking for targets on every tick, while a set-states record with
// no trigger state ends the opening messages, and a suspend record holds
// them back until the resume record.
TEST(Vantor09RosterInHost, RecordsToTheFirstAAASiteChangeOnlyItsProgram) {
  {
    Scenario scenario;
    scenario.add("AAA50_1").setStates(3.5, "AAA50_1", kEnded, 2);
    const Trace trace = run(scenario, 30.5);
    EXPECT_EQ(ticksWith(trace, own("Sim_BActions_NextAirTarget", "AAA50_1")), 30u);
    EXPECT_TRUE(scriptsOf(trace, "AAA50_1").empty());
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("AAA50_1")) + " {-2,2,0,-1,7}").empty());
  }
  {
    Scenario scenario;
    scenario.add("AAA50_1").deliver(3.5, "AAA50_1", {{"type", 5}}).deliver(10.5, "AAA50_1", {{"type", 6}});
    const Trace trace = run(scenario, 40.5);
    EXPECT_EQ(ticksWith(trace, own("Sim_BActions_NextAirTarget", "AAA50_1")), 40u);
    // Three of the five seconds ran before the suspension, two after it.
    EXPECT_EQ(scriptsOf(trace, "AAA50_1"), (Calls{at(13, message("Vantor091")), at(33, message("Vantor092"))}));
  }
}

TEST(Vantor09RosterInHost, APassiveCharacterIgnoresSetStatesAndFireRecords) {
  Scenario scenario;
  scenario.add("Dome_3").setStates(1.5, "Dome_3", 2, 2).deliver(1.5, "Dome_3", {{"type", 4}, {"eventIndex", 2}});
  const Trace trace = run(scenario, 2.5);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Dome_3")) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Dome_3")) + " {-2,-2,0,2,4}").empty());
}

// Suspended by the host, a helicopter drops every record; the state sent
// meanwhile is lost, and its programs go on from where they were.
TEST(Vantor09RosterInHost, ASuspendedCharacterIgnoresEveryRecord) {
  Scenario scenario;
  scenario.add("MI24_3").suspend(2.5, "MI24_3").setStates(3.5, "MI24_3", 2, kEnded).resume(10.5, "MI24_3");
  const Trace trace = run(scenario, 320);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("MI24_3")) + " {2,-2,0,-1,7}").empty());
  EXPECT_EQ(scriptsOf(trace, "MI24_3"),
            (Calls{at(1, script("Mhover", "MI24_3")), at(2.5, script("Sleep", "MI24_3")),
                   at(10.5, script("WakeUp", "MI24_3")), at(309.5, path("MI24_3", "MI24_Path3", 180))}));
}

}  // namespace
}  // namespace vantor09_test
