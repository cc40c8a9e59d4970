// A second attach of the GlobalCharacter, which a scenario file cannot ask
// for: the module's tables run in process under the stand-in host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/character.h"
#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "vantor59.h"

namespace vantor59_test {
namespace {

using ::testing::ElementsAre;

// The counts start again and the targets are observed once more, while the
// mission variables keep theirs: a tank destroyed after the second attach
// is delivered twice and counted twice, from where the count stood.
TEST(Vantor59Reattach, ASecondAttachRestartsTheCountsAndObservesAgainButKeepsTheMissionVariables) {
  // Mission variables live as long as the module; this process may have run other tests.
  for (int k = 1; k <= 10; ++k) runtime::GenericCharacter::setMissionVariable(k, 0.0f);
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor59::kEvents);  // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(1.5);
  host.destroy(idOf("Tank1"));
  EXPECT_EQ(global.event(18).getCount(), 1);
  host.runUntil(2.5);
  host.attach(0, &global);
  EXPECT_EQ(global.event(18).getCount(), 0);
  host.runUntil(3.5);
  host.destroy(idOf("Tank2"));
  host.runUntil(4);

  const std::string observeTank2 =
      "Sim_Actions_ObserveEventDestroyed(0, " + std::to_string(idOf("Tank2")) + ", {-2,-2,0,18,4})";
  EXPECT_THAT(simhost::testing::lines(trace.str(), observeTank2),
              ElementsAre("0.000 " + observeTank2, "2.500 " + observeTank2));
  const std::string general80 = "Sim_Script_TplayMessage(" + std::to_string(soundIdOf("General80")) + ")";
  EXPECT_THAT(simhost::testing::lines(trace.str(), general80), ElementsAre("3.500 " + general80));
  EXPECT_EQ(global.event(18).getCount(), 2);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(vantor59::kTanksDestroyed), 3.0f);
  for (int k = 1; k <= 10; ++k) runtime::GenericCharacter::setMissionVariable(k, 0.0f);
}

}  // namespace
}  // namespace vantor59_test
