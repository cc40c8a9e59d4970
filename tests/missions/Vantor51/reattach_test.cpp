// A second attach of the GlobalCharacter, which a scenario file cannot ask
// for: the module's tables run in process under the stand-in host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "vantor51.h"

namespace vantor51_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A second attach clears the counts and observes the bombers again beside
// the first observations, so a bomber destroyed after it reaches the counter
// twice. Mission variable 1 is never reset: it goes on from 4.0, so the
// counter can never fire event 6 again.
TEST(Vantor51Reattach, TheCounterGoesOnPastFourAndNeverFiresAgain) {
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor51::kEvents);  // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(1.5);
  for (const char* bomber : {"RC_3", "RC_4", "RedCol_1", "RedCol_2"}) host.destroy(idOf(bomber));
  host.runUntil(2.5);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(vantor51::kBombersDown), 4.0f);
  EXPECT_EQ(global.event(11).getCount(), 4);
  host.attach(0, &global);
  EXPECT_EQ(global.event(11).getCount(), 0);
  host.runUntil(3.5);
  host.destroy(idOf("RC_3"));
  host.runUntil(4);

  EXPECT_EQ(global.event(11).getCount(), 2);
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(vantor51::kBombersDown), 6.0f);
  const std::string observe =
      "Sim_Actions_ObserveEventDestroyed(0, " + std::to_string(idOf("RC_3")) + ", {-2,-2,0,11,4})";
  EXPECT_THAT(simhost::testing::lines(trace.str(), observe), ElementsAre("0.000 " + observe, "2.500 " + observe));
  const std::string fire6 = "Sim_Behavior_Schedule(0, 0, {-2,-2,0,6,4})";
  EXPECT_THAT(simhost::testing::lines(trace.str(), fire6), ElementsAre("1.500 " + fire6));
  EXPECT_THAT(simhost::testing::lines(trace.str(), "3.500 Sim_Behavior_SetReactionOccurred(\"Counter\")"),
              ::testing::SizeIs(2));
  EXPECT_THAT(simhost::testing::lines(trace.str(), "3.500 Sim_Behavior_Schedule(0"), IsEmpty());
}

}  // namespace
}  // namespace vantor51_test
