// A second attach of the same GlobalCharacter, which a scenario file cannot
// ask for: the module's own tables run in process under the stand-in host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/character.h"
#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "vantor46.h"

namespace vantor46_test {
namespace {

using simhost::testing::lines;
using ::testing::ElementsAre;

TEST(Vantor46Reattach, ASecondAttachResetsCountsAndLatchesAndObservesAgainWhileTheVariablesKeepTheirValues) {
  // Mission variables live as long as the module; this process may have run other tests.
  for (int k : {1, 8, 9, 10}) runtime::GenericCharacter::setMissionVariable(k, 0.0f);
  Scenario scenario;
  scenario.near("SensorSamHOT", 4000, "Corvette1", 4.2);
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor46::kEvents);  // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(2.5);
  host.destroy(idOf("Sa6_1Radar"));
  host.runUntil(3.5);
  host.destroy(idOf("Sa6_2Radar"));  // the second site: variable 10 is 2.0 and event 4 reacts
  host.runUntil(4.5);
  host.attach(0, &global);  // the pair is within reach now, so event 5's latch starts set
  host.runUntil(5.5);
  // Observed twice now: the first delivery counts a third site, the second finds the limit.
  host.destroy(idOf("Sa6_1Radar"));
  host.runUntil(8);

  const std::string observe =
      "Sim_Actions_ObserveEventDestroyed(0, " + std::to_string(idOf("Sa6_1Radar")) + ", {-2,-2,0,1,4})";
  EXPECT_THAT(lines(trace.str(), observe), ElementsAre("0.000 " + observe, "4.500 " + observe));
  EXPECT_THAT(lines(trace.str(), "Sim_Behavior_SetReactionOccurred("),
              ElementsAre("2.500 Sim_Behavior_SetReactionOccurred(\"Sa6_1 has been destroyed\")",
                          "2.500 Sim_Behavior_SetReactionOccurred(\"CountingSAMs\")",
                          "3.500 Sim_Behavior_SetReactionOccurred(\"Sa6_2Destroyed\")",
                          "3.500 Sim_Behavior_SetReactionOccurred(\"CountingSAMs\")",
                          "3.500 Sim_Behavior_SetReactionOccurred(\"SAMclear\")",
                          "5.500 Sim_Behavior_SetReactionOccurred(\"Sa6_1 has been destroyed\")",
                          "5.500 Sim_Behavior_SetReactionOccurred(\"CountingSAMs\")"));
  EXPECT_THAT(lines(trace.str(), "Sim_Behavior_Schedule(0, 0, "),
              ElementsAre("2.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,2,4})",
                          "3.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,2,4})",
                          "3.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,4,4})",
                          "5.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,2,4})"));
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(10), 3.0f);
  EXPECT_TRUE(global.event(5).latch(0));
  EXPECT_EQ(global.event(1).getCount(), 1);
  EXPECT_EQ(global.event(2).getCount(), 1);
  for (int k : {1, 8, 9, 10}) runtime::GenericCharacter::setMissionVariable(k, 0.0f);
}

}  // namespace
}  // namespace vantor46_test
