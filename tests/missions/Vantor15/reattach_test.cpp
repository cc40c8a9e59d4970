// A second attach, which a scenario file cannot ask for: the module's own
// tables run in process under the stand-in host, attached twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/character.h"
#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "text_tables.h"
#include "vantor15.h"

namespace vantor15_test {
namespace {

using ::testing::ElementsAre;

const runtime::CharacterSpec& rowOf(const std::string& entity) {
  for (const runtime::CharacterSpec& row : vantor15::kCharacters) {
    if (row.className == classOf(entity)) return row;
  }
  throw std::invalid_argument(entity);
}

TEST(Vantor15Reattach, ASecondAttachReplaysAustinsCallObservesAgainAndCountsOnFromTheMissionVariables) {
  // Mission variables live as long as the module; this process may have run other tests.
  for (int k : {5, 9, 10}) runtime::GenericCharacter::setMissionVariable(k, 0.0f);
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor15::kEvents);  // declared after the host: destroyed first
  runtime::MissionCharacter austin(rowOf("Austin_1"));
  const int austinId = idOf("Austin_1");
  host.add(0, &global);
  host.add(austinId, &austin);
  host.runUntil(3.5);
  host.destroy(idOf("Bridge_p_velmar_e"));  // the first span: variable 5 becomes 1
  host.runUntil(4.5);
  host.attach(0, &global);
  host.attach(austinId, &austin);
  host.runUntil(7.5);
  // Observed twice now: the first delivery finds variable 5 at 1 and counts the second span.
  host.destroy(idOf("Bridge_p_velmar_w"));
  host.runUntil(8);

  const std::string grodde4 = "Sim_Script_TplayMessage(" + std::to_string(soundIdOf("Grodde4")) + ")";
  EXPECT_THAT(simhost::testing::lines(trace.str(), grodde4), ElementsAre("2.000 " + grodde4, "6.000 " + grodde4));
  const std::string observeWest =
      "Sim_Actions_ObserveEventDestroyed(0, " + std::to_string(idOf("Bridge_p_velmar_w")) + ", {-2,-2,0,8,4})";
  EXPECT_THAT(simhost::testing::lines(trace.str(), observeWest),
              ElementsAre("0.000 " + observeWest, "4.500 " + observeWest));
  EXPECT_THAT(simhost::testing::lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"CountBridge\")"),
              ElementsAre("3.500 Sim_Behavior_SetReactionOccurred(\"CountBridge\")",
                          "7.500 Sim_Behavior_SetReactionOccurred(\"CountBridge\")",
                          "7.500 Sim_Behavior_SetReactionOccurred(\"CountBridge\")"));
  EXPECT_THAT(simhost::testing::lines(trace.str(), "Sim_Behavior_Schedule(0, 0, "),
              ElementsAre("3.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,17,4})",
                          "7.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,23,4})"));
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(5), 3.0f);
}

}  // namespace
}  // namespace vantor15_test
