// A second attach, which a scenario file cannot ask for: the module's own
// tables run in process under the stand-in host, attached twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/character.h"
#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "text_tables.h"
#include "vantor34.h"

namespace vantor34_test {
namespace {

struct ReattachCase {
  const char* label;
  std::vector<std::string> before;  // destroyed one a second before the second attach
  std::vector<std::string> after;   // and after it, each now observed twice
  std::vector<std::string> fires;   // the times of the all-clear's fire records
  float counted;                    // mission variable 1 at the end
};

TEST(Vantor34Reattach, MissionVariableOneCountsOnAcrossAttachSoTheAllClearNeedsItToReachFiveExactly) {
  const ReattachCase cases[] = {
      // 3, then 4 and 5 from Tank1's two deliveries: the all-clear, whose count the attach reset.
      {"three before", {"MI24_1", "MI24_2", "Sen2"}, {"Tank1"}, {"10.500"}, 5.0f},
      // 5 and the all-clear, then 6 to 9: the count passes 5.0 and the all-clear never comes again.
      {"five before", {"MI24_1", "MI24_2", "Sen2", "Tank1", "Tank2"}, {"Tank1", "Tank2"}, {"5.500"}, 9.0f},
  };
  for (const ReattachCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Mission variables live as long as the module; this process runs other cases.
    runtime::GenericCharacter::setMissionVariable(1, 0.0f);
    Scenario scenario;
    std::ostringstream trace;
    simhost::Host host(scenario.json.dump(), trace);
    runtime::GlobalCharacter global(vantor34::kEvents);  // declared after the host: destroyed first
    host.add(0, &global);
    double t = 1.5;
    for (const std::string& target : c.before) {
      host.runUntil(t);
      host.destroy(idOf(target));
      t += 1.0;
    }
    host.runUntil(8.0);
    host.attach(0, &global);
    t = 10.5;
    for (const std::string& target : c.after) {
      host.runUntil(t);
      host.destroy(idOf(target));
      t += 1.0;
    }
    host.runUntil(15.0);

    std::vector<std::string> fires;
    for (const std::string& line :
         simhost::testing::lines(trace.str(), "Sim_Behavior_Schedule(0, 0, {-2,-2,0,22,4})")) {
      fires.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(fires, c.fires);
    EXPECT_EQ(simhost::testing::lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"All_Clear\")").size(),
              c.fires.size());
    EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), c.counted);
  }
}

}  // namespace
}  // namespace vantor34_test
