// The roster through the stand-in host: every class answers to its name,
// passive characters stop after their first tick, and the SAM launcher's
// records reach the member that takes them.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor67_test {
namespace {

using Calls = std::vector<std::string>;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string own(std::string_view function, int id) { return callText(function, {arg(id)}); }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor67RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Sa3_1 Launcher2 Character", 900).addAs("Mi8-1Character", 901).addAs("mi8_1Character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sa3_1 Launcher2 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Mi8-1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"mi8_1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// A command updates only the site behaviour; suspend and set-states records
// act on the trigger alone, which is updated on ticks only.
TEST(Vantor67RosterInHost, TheLaunchersRecordsReachTheMemberThatTakesThem) {
  Scenario scenario;
  scenario.add("Sa3_1Launcher2");
  scenario.deliver(1.5, "Sa3_1Launcher2", {{"type", 5}});
  scenario.setStates(2.5, "Sa3_1Launcher2", 2, kEnded);
  scenario.deliver(3.5, "Sa3_1Launcher2", {{"type", 3}, {"command", 11}});
  scenario.deliver(4.5, "Sa3_1Launcher2", {{"type", 6}});
  scenario.setStates(5.5, "Sa3_1Launcher2", 2, kEnded);
  const Trace trace = run(scenario, 6.5);
  const int launcher = idOf("Sa3_1Launcher2");
  // The state sent while the trigger was suspended runs at the first tick after the resume record.
  EXPECT_EQ(trace.timesOf(own("Sim_Script_TdisableCombat", launcher)), (std::vector<double>{5, 5.5}));
  // The site behaviour still looks for targets on every tick, and once more for the command.
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_NextAirTarget", launcher)), (std::vector<double>{1, 2, 3, 3.5, 4, 5, 6}));
  EXPECT_EQ(trace.timesOf(tick(launcher)), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(Vantor67RosterInHost, ALibraryCharacterIgnoresProgramRecords) {
  Scenario scenario;
  scenario.add("Austin2").add("Su35_1");
  for (const char* entity : {"Austin2", "Su35_1"}) {
    scenario.setStates(1.5, entity, 2, 2).deliver(1.6, entity, {{"type", 5}}).deliver(1.7, entity, {{"type", 6}});
  }
  const Trace trace = run(scenario, 2.5);
  for (const char* entity : {"Austin2", "Su35_1"}) {
    SCOPED_TRACE(entity);
    for (double time : {1.5, 1.6, 1.7}) EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(entity)), time), Calls{});
    EXPECT_EQ(trace.timesOf(tick(idOf(entity))), (std::vector<double>{1, 2}));
  }
}

}  // namespace
}  // namespace vantor67_test
