// The roster through the stand-in host: every class answers to its name and
// only the passive ones stop ticking, the library characters take commands
// without a further tick, and the records that a form leaves to its programs.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor12_test {
namespace {

std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " " + tickRecord(); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string reschedule(std::string_view entity) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "1", tickRecord()});
}
bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor12RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Seneor First Mess Character", 900).addAs("hq3Character", 901).addAs("HQ3character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Seneor First Mess Character\" = 1"), 1u);
  // Case is kept: a name that differs in case only has no class.
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"hq3Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"HQ3character\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf(tick(900)), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor12RosterInHost, APassiveHQIgnoresItsFirstTickAndEveryRecord) {
  Scenario scenario;
  scenario.add("HQ3");
  scenario.setStates(2.5, "HQ3", 2, 2).deliver(3.5, "HQ3", {{"type", 3}, {"command", 17}}).fire(4.5, 8);
  scenario.deliver(4.5, "HQ3", {{"type", 4}, {"eventIndex", 8}});
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(trace.callsDuring("start " + arg(idOf("HQ3"))), Calls{reschedule("HQ3")});
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("HQ3")) + " " + tickRecord()).empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("HQ3")) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("HQ3")) + " {-2,-2,17,-1,3}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("HQ3")) + " {-2,-2,0,8,4}").empty());
  EXPECT_EQ(trace.timesOf(tick(idOf("HQ3"))), std::vector<double>{1});
}

// A command runs the library behaviour once and schedules nothing; a
// character without one ignores it.
TEST(Vantor12RosterInHost, ACommandRunsTheLibraryBehaviourOnceWithoutATick) {
  struct Case {
    const char* entity;
    const char* firstCall;  // the behaviour's first host call ("" any), or null for none
  };
  const Case cases[] = {
      {"F16_1", "Sim_Conditions_GetMyFormationPosition("},
      {"B_Launcher_4", ""},  // its commands sub-behaviour takes
                             // the command
      {"Mi24_1", "Sim_BConditions_TargetIsHuman("},
      {"Chopper2", nullptr},
      {"Target1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity).deliver(2.5, c.entity, {{"type", 3}, {"command", 11}});
    const Trace trace = run(scenario, 3.5);
    const Calls calls = trace.callsDuring("handleEvent " + arg(idOf(c.entity)) + " {-2,-2,11,-1,3}");
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule"); }));
    if (c.firstCall == nullptr) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_FALSE(calls.empty());
      EXPECT_TRUE(calls.front().starts_with(c.firstCall)) << calls.front();
    }
    EXPECT_EQ(trace.timesOf(tick(idOf(c.entity))), (std::vector<double>{1, 2, 3}));
  }
}

TEST(Vantor12RosterInHost, ASetStatesRecordToALibraryCharacterIsIgnored) {
  Scenario scenario;
  scenario.add("B_ZSU_1").setStates(2.5, "B_ZSU_1", 2, 2);
  scenario.add("Mi24_1").deliver(2.5, "Mi24_1", {{"type", 4}, {"eventIndex", 9}});
  const Trace trace = run(scenario, 3.5);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("B_ZSU_1")) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Mi24_1")) + " {-2,-2,0,9,4}").empty());
}

// The suspend record reaches the site's program alone: the SAM behaviour
// still looks for targets on every tick, and the state set meanwhile runs at
// the first tick after the resume record.
TEST(Vantor12RosterInHost, ASuspendRecordStopsOnlyTheLongRangeSitesProgram) {
  Scenario scenario;
  scenario.add("B_Launcher_4");
  scenario.deliver(1.5, "B_Launcher_4", {{"type", 5}});
  scenario.setStates(2.5, "B_Launcher_4", 2, kEnded);
  scenario.deliver(4.5, "B_Launcher_4", {{"type", 6}});
  const Trace trace = run(scenario, 6.5);
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_NextAirTarget", "B_Launcher_4")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", "B_Launcher_4")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(tick(idOf("B_Launcher_4"))), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace vantor12_test
