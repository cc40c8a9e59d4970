// The counters' tallies live in the module-wide mission variables, which no
// attach resets: the module's GlobalCharacter run in process on the stand-in
// host, attached once, then attached again on a second host.
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "text_tables.h"
#include "vantor13.h"

namespace vantor13_test {
namespace {

using runtime::GenericCharacter;
using ::testing::ElementsAre;

constexpr int kTanksDestroyed = 2;

int idOf(const std::string& entity) {
  return static_cast<int>(std::find(kInitOrder.begin(), kInitOrder.end(), entity) - kInitOrder.begin()) + 1;
}

// Every entity name known to the host; the GlobalCharacter is entity 0.
std::string scenario() {
  nlohmann::json json = {{"entities", {{{"name", "GlobalCharacter"}, {"character", "GlobalCharacter"}, {"id", 0}}}}};
  for (const std::string& entity : kInitOrder) json["ids"][entity] = idOf(entity);
  return json.dump();
}

// Destroys the entities one a second from `from` on and runs the host past the last.
void destroyOneASecond(simhost::Host& host, const std::vector<std::string>& entities, double from) {
  double time = from;
  for (const std::string& entity : entities) {
    host.runUntil(time);
    host.destroy(idOf(entity));
    time += 1.0;
  }
  host.runUntil(time);
}

std::vector<std::string> reactions(const std::string& trace) {
  std::vector<std::string> found;
  for (const std::string& line : simhost::testing::lines(trace, "SetReactionOccurred")) {
    found.push_back(line.substr(line.find('"')));
  }
  return found;
}

TEST(Vantor13Reattach, SevenCountedTanksMakeTheTallySevenAndASecondAttachCountsOnFromIt) {
  GenericCharacter::setMissionVariable(kTanksDestroyed, 0.0f);
  runtime::GlobalCharacter global(vantor13::kEvents);
  {
    std::ostringstream trace;
    simhost::Host host(scenario(), trace);
    host.add(0, &global);
    destroyOneASecond(host, {"Tank1", "Tank7", "Tank2", "Tank3"}, 1.5);
    EXPECT_EQ(GenericCharacter::getMissionVariable(kTanksDestroyed), 3.0f);
    EXPECT_THAT(reactions(trace.str()), ElementsAre("\"Counter\")", "\"Counter\")", "\"Counter\")"));
  }
  {
    // The second attach resets the run count and registers the observations
    // again, but the tally stays at 3: the fourth tank closes the count.
    std::ostringstream trace;
    simhost::Host host(scenario(), trace);
    host.attach(0, &global);
    EXPECT_EQ(global.event(18).getCount(), 0);
    destroyOneASecond(host, {"Tank4", "Tank5", "Tank6", "Tank9"}, 1.5);
    EXPECT_EQ(GenericCharacter::getMissionVariable(kTanksDestroyed), 7.0f);
    EXPECT_THAT(reactions(trace.str()),
                ElementsAre("\"Counter\")", "\"Counter\")", "\"Counter\")", "\"Counter\")", "\"Tanks_des\")"));
    EXPECT_EQ(global.event(18).getCount(), 4);
  }
  {
    // At 7.0 or more the tally only grows: the closing event is not fired again.
    std::ostringstream trace;
    simhost::Host host(scenario(), trace);
    host.attach(0, &global);
    destroyOneASecond(host, {"Tank1", "Tank2"}, 1.5);
    EXPECT_EQ(GenericCharacter::getMissionVariable(kTanksDestroyed), 9.0f);
    EXPECT_THAT(reactions(trace.str()), ElementsAre("\"Counter\")", "\"Counter\")"));
    EXPECT_TRUE(simhost::testing::lines(trace.str(), "{-2,-2,0,14,4}").empty());
  }
}

TEST(Vantor13Reattach, EachCounterTalliesInItsOwnVariable) {
  for (int v = 1; v <= 3; ++v) GenericCharacter::setMissionVariable(v, 0.0f);
  runtime::GlobalCharacter global(vantor13::kEvents);
  std::ostringstream trace;
  simhost::Host host(scenario(), trace);
  host.add(0, &global);
  // "Artillery1", "Tank8" and "Tank10" are not counted.
  destroyOneASecond(host, {"MI8_3", "Artillery1", "Tank8", "Tank6", "Artillery4", "Tank10", "MI24_5", "Artillery2"},
                    1.5);
  EXPECT_EQ(GenericCharacter::getMissionVariable(1), 2.0f);
  EXPECT_EQ(GenericCharacter::getMissionVariable(2), 1.0f);
  EXPECT_EQ(GenericCharacter::getMissionVariable(3), 2.0f);
  EXPECT_THAT(reactions(trace.str()),
              ElementsAre("\"CountH\")", "\"Counter\")", "\"ArtCount\")", "\"CountH\")", "\"ArtCount\")"));
}

}  // namespace
}  // namespace vantor13_test
