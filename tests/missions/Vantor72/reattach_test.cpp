// A second attach of the GlobalCharacter, which a scenario file cannot ask
// for: the module's tables run in process under the stand-in host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "vantor72.h"

namespace vantor72_test {
namespace {

using ::testing::ElementsAre;

// Each event reacts at most once per attach: a second attach clears the
// counts and observes the targets again, so a target destroyed after it is
// delivered twice and reacts once.
TEST(Vantor72Reattach, ASecondAttachLetsEachEventReactOnceMore) {
  Scenario scenario;
  std::ostringstream trace;
  simhost::Host host(scenario.json.dump(), trace);
  runtime::GlobalCharacter global(vantor72::kEvents);  // declared after the host: destroyed first
  host.add(0, &global);
  host.runUntil(1.5);
  host.destroy(idOf("fuel1"));
  host.destroy(idOf("fuel1"));
  EXPECT_EQ(global.event(4).getCount(), 1);
  host.runUntil(2.5);
  host.attach(0, &global);
  EXPECT_EQ(global.event(4).getCount(), 0);
  host.runUntil(3.5);
  host.destroy(idOf("fuel1"));
  host.runUntil(4);

  const std::string observe =
      "Sim_Actions_ObserveEventDestroyed(0, " + std::to_string(idOf("fuel1")) + ", {-2,-2,0,4,4})";
  EXPECT_THAT(simhost::testing::lines(trace.str(), observe), ElementsAre("0.000 " + observe, "2.500 " + observe));
  const std::string reaction = "Sim_Behavior_SetReactionOccurred(\"Fuel_dump_destroyed\")";
  EXPECT_THAT(simhost::testing::lines(trace.str(), reaction), ElementsAre("1.500 " + reaction, "3.500 " + reaction));
  EXPECT_EQ(global.event(4).getCount(), 1);
}

}  // namespace
}  // namespace vantor72_test
