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
#include "vantor42.h"

namespace vantor42_test {
namespace {

using simhost::testing::lines;
using ::testing::ElementsAre;

TEST(Vantor42Reattach, TheCountsStartAgainButTheMissionVariablesCountOnFromWhereTheyStand) {
  // Mission variables live as long as the module; this process may have run
  // other tests.
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
  runtime::GenericCharacter::setMissionVariable(2, 0.0f);
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor42::kEvents);  // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(1.5);
  for (const char* helicopter : {"Mi24_1", "Mi24_2", "Mi24_3"}) host.destroy(idOf(helicopter));
  host.destroy(idOf("Transport1"));
  host.runUntil(2.5);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 3.0f);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(2), 1.0f);

  host.attach(0, &global);  // every target is observed a second time
  EXPECT_EQ(global.event(13).getCount(), 0);
  EXPECT_EQ(global.event(14).getCount(), 0);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 3.0f);
  host.runUntil(3.5);
  // Each loss now comes twice: Mi24_4 counts 4 and 5, Mi24_5 6 (HitChopp3)
  // and 7; Transport2 counts 2 (TransportDes2) and 3.
  host.destroy(idOf("Mi24_4"));
  host.destroy(idOf("Mi24_5"));
  host.destroy(idOf("Transport2"));
  host.runUntil(5);

  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 7.0f);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(2), 3.0f);
  EXPECT_EQ(global.event(13).getCount(), 4);
  EXPECT_EQ(global.event(14).getCount(), 2);
  EXPECT_THAT(lines(trace.str(), "Sim_Behavior_Schedule(0, 0, "),
              ElementsAre("1.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,7,4})",
                          "1.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,8,4})",
                          "1.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,15,4})",
                          "3.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,9,4})",
                          "3.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,16,4})"));
  EXPECT_EQ(lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"HitChopp3\")").size(), 1u);
  EXPECT_EQ(lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"TransportDes2\")").size(), 1u);
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
  runtime::GenericCharacter::setMissionVariable(2, 0.0f);
}

}  // namespace
}  // namespace vantor42_test
