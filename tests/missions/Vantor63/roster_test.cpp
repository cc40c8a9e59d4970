// The roster through the stand-in host: every class answers to its name,
// passive ones drop their first tick, and records reach only the members
// that each handleEvent shape names.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor63_test {
namespace {

// The "> " prefix marks the host's own lines, which callsOf drops.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// The calls of a run without the host's own lines.
std::vector<std::string> callsOf(const Trace& trace) {
  // Keeps only entity calls, time-stamped, so two runs can be compared call for call.
  std::vector<std::string> calls;
  for (const Line& line : trace.lines) {
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

// The host is asked 43 times: the global character, the 39 roster entities and the three extra
// names. The extras are given ids 900–902 so their lines cannot clash with roster ids.
TEST(Vantor63RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Korve_Dip_Target1 Character", 900).addAs("Korve-Target1Character", 901).addAs("f15_1Character", 902);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 43u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Korve_Dip_Target1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Korve-Target1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"f15_1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // The run lasts 3.5 s, so active entities tick at 1, 2 and 3. Passive ones show only their
    // first tick and make no calls in it.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

// Each case sends an entity a record its class has nothing to take. A record to a passive entity,
// or a command to Korve_Target1, must leave the whole call list as it would be with no record
// delivered.
TEST(Vantor63RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const nlohmann::json setStates = {{"type", runtime::kEventSetStates}, {"triggerState", 2}, {"motionState", 2}};
  const Case cases[] = {
      {"F15_1", setStates},
      {"Korve_Gundish2", {{"type", runtime::kEventSuspend}}},
      {"IL76_1", {{"type", runtime::kEventResume}}},
      {"Korve_Target2", setStates},
      {"Korve_City3", {{"type", runtime::kEventCommand}, {"command", 17}}},
      {"Korve_Target1", {{"type", runtime::kEventCommand}, {"command", 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 60);
    // Only calls made from the delivery time 1.5 onward are checked for the record's own
    // handleEvent.
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    Scenario plain;
    plain.add(c.entity);
    // The plain run has the same entity and length, so any extra or missing call made because of
    // the record shows as a difference.
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 60)));
  }
}

// Command 9 reaches one CAS, one CAP, one SAM and the navigate entity at 2.5. Each must make calls
// for it, and none of them may be a Schedule.
TEST(Vantor63RosterInHost, ACommandUpdatesALibraryBehaviourOnceWithoutRescheduling) {
  Scenario scenario;
  for (const char* entity : {"F15_3", "Mig29_Sec", "Korve_Gundish1", "IL76_1"}) {
    scenario.add(entity).deliver(2.5, entity, {{"type", runtime::kEventCommand}, {"command", 9}});
  }
  const Trace trace = run(scenario, 4);
  for (const char* entity : {"F15_3", "Mig29_Sec", "Korve_Gundish1", "IL76_1"}) {
    SCOPED_TRACE(entity);
    const std::vector<std::string> calls =
        trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,9,-1,3}", 2.5);
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls) EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule")) << call;
  }
}

}  // namespace
}  // namespace vantor63_test
