// A second attach, which a scenario file cannot ask for: the module's own
// tables run in process under the stand-in host, attached twice.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/character.h"
#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "simhost_run.h"
#include "text_tables.h"
#include "vantor35.h"

namespace vantor35_test {
namespace {

struct ReattachCase {
  const char* label;
  std::vector<std::string> before;  // destroyed one a second before the second attach
  std::vector<std::string> after;   // and after it, each now observed twice
  std::vector<std::string> fires;   // the fire records of events 11 and 12, with their times
  float counted;                    // mission variable 1 at the end
};

TEST(Vantor35Reattach, MissionVariableOneCountsOnAcrossAttachSoEachSiteEventIsFiredOnceAtMost) {
  const std::string eleven = "Sim_Behavior_Schedule(0, 0, {-2,-2,0,11,4})";
  const std::string twelve = "Sim_Behavior_Schedule(0, 0, {-2,-2,0,12,4})";
  const ReattachCase cases[] = {
      // 1 before; after the attach the other site's two deliveries make 2 (event 12) and 3.
      {"one before", {"Target1_north"}, {"Target2_South"}, {"1.500 " + eleven, "10.500 " + twelve}, 3.0f},
      // 2 before, both fired; after it 3 and 4 fire nothing, though event 15 reacts again.
      {"both before",
       {"Target1_north", "Target2_South"},
       {"Target1_north"},
       {"1.500 " + eleven, "2.500 " + twelve},
       4.0f},
  };
  for (const ReattachCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Mission variables live as long as the module; this process runs other cases.
    runtime::GenericCharacter::setMissionVariable(1, 0.0f);
    Scenario scenario;
    std::ostringstream trace;
    simhost::Host host(scenario.json.dump(), trace);
    runtime::GlobalCharacter global(vantor35::kEvents);  // declared after the host: destroyed first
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
    for (const std::string& line : simhost::testing::lines(trace.str(), "Sim_Behavior_Schedule(0, 0, {-2,-2,0,1")) {
      fires.push_back(line);
    }
    EXPECT_EQ(fires, c.fires);
    const std::size_t reactions =
        simhost::testing::lines(trace.str(), "Sim_Behavior_SetReactionOccurred(\"first destroyed_6\")").size();
    EXPECT_EQ(reactions, c.before.size() + 2 * c.after.size());
    EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), c.counted);
  }
}

}  // namespace
}  // namespace vantor35_test
