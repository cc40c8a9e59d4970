// The crossing count lives in a module-wide mission variable, which no
// attach resets: the module's GlobalCharacter run in process on the stand-in
// host, attached once, then attached again on a second host.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/event_behavior.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "vantor50.h"

namespace vantor50_test {
namespace {

using runtime::GenericCharacter;
using ::testing::ElementsAre;

std::string scenario() {
  return nlohmann::json{{"entities",
                         {{{"name", "GlobalCharacter"},
                           {"character", "GlobalCharacter"},
                           {"id", 0}}}}}
      .dump();
}

std::vector<std::string> reactions(const std::string &trace) {
  std::vector<std::string> found;
  for (const std::string &line :
       simhost::testing::lines(trace, "SetReactionOccurred")) {
    found.push_back(line.substr(line.find('"')));
  }
  return found;
}

// Delivers a fire record of each event in turn, one a second from 1.5 s,
// and runs the host past the last and what it fires.
void fireOneASecond(simhost::Host &host, const std::vector<int> &events) {
  std::vector<runtime::CharacterEvent> records(events.size());
  double time = 1.5;
  for (std::size_t i = 0; i < events.size(); ++i) {
    host.runUntil(time);
    records[i].type = runtime::kEventFire;
    records[i].eventIndex = events[i];
    host.deliver(0, &records[i]);
    time += 1.0;
  }
  host.runUntil(time);
}

TEST(Vantor50Reattach,
     ASecondAttachResetsTheRunCountsButTheCrossingCountGoesOn) {
  GenericCharacter::setMissionVariable(vantor50::kCrossings, 0.0f);
  runtime::GlobalCharacter global(vantor50::kEvents);
  {
    std::ostringstream trace;
    simhost::Host host(scenario(), trace);
    host.add(0, &global);
    fireOneASecond(host, {1, 1, 4, 4});
    EXPECT_EQ(GenericCharacter::getMissionVariable(vantor50::kCrossings), 2.0f);
    EXPECT_THAT(
        reactions(trace.str()),
        ElementsAre("\"Aircraft has Passed the Border\")", "\"Crossed1\")",
                    "\"Aircraft has Passed the Border\")",
                    "\"Red Aircraft is about to cross the border 2\")",
                    "\"Crossed2\")", "\"Bravo is entering the Sa-3 range\")"));
  }
  {
    // Counted on from 2: the third crossing is reported, and every event
    // can react again.
    std::ostringstream trace;
    simhost::Host host(scenario(), trace);
    host.attach(0, &global);
    EXPECT_EQ(global.event(1).getCount(), 0);
    EXPECT_EQ(global.event(4).getCount(), 0);
    fireOneASecond(host, {1, 4, 8});
    EXPECT_EQ(GenericCharacter::getMissionVariable(vantor50::kCrossings), 3.0f);
    EXPECT_THAT(reactions(trace.str()),
                ElementsAre("\"Aircraft has Passed the Border\")",
                            "\"Red Aircraft is about to cross the border 3\")",
                            "\"Crossed3\")",
                            "\"Bravo is entering the Sa-3 range\")",
                            "\"Crossed1\")"));
    EXPECT_EQ(global.event(1).getCount(), 1);
  }
}

} // namespace
} // namespace vantor50_test
