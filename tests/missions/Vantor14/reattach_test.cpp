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
#include "vantor14.h"

namespace vantor14_test {
namespace {

using simhost::testing::lines;
using ::testing::ElementsAre;

TEST(Vantor14Reattach,
     TheMarkerCountKeepsItsValueSoASecondFlightNeverFiresZsuHit) {
  // Mission variables live as long as the module; this process may have run
  // other tests.
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(
      vantor14::kEvents); // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(1.5);
  for (const char *marker : {"S1", "S2", "S3", "S4"})
    host.destroy(idOf(marker));
  host.runUntil(2.5);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 4.0f);
  host.attach(
      0, &global); // counts back to 0; the markers are observed a second time
  host.runUntil(3.5);
  for (const char *marker : {"S1", "S2", "S3"})
    host.destroy(idOf(marker));
  host.runUntil(5);

  // After the second attach each marker delivers the record twice: four
  // reactions by "S2", the count 5.0 to 8.0, and no second "ZSU_HIT".
  EXPECT_EQ(lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"Counter2\")")
                .size(),
            8u);
  EXPECT_THAT(lines(trace.str(), "Sim_Behavior_Schedule(0, 0, "),
              ElementsAre("1.500 Sim_Behavior_Schedule(0, 0, {-2,-2,0,18,4})"));
  EXPECT_THAT(
      lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"ZSU_HIT\")"),
      ElementsAre("1.500 Sim_Behavior_SetReactionOccurred(\"ZSU_HIT\")"));
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 8.0f);
  EXPECT_EQ(global.event(17).getCount(), 4);
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
}

} // namespace
} // namespace vantor14_test
