// The trigger programs through the stand-in host, at a call interval of
// 1.0 s and at 7.0 s, which divides none of the waits. Only the Sim_Script_
// calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor04_test {
namespace {

// The message sen1 plays, with Dastrel10's id as its only argument.
std::string flakWarning() { return callText("Sim_Script_TplayMessage", {arg(soundIdOf("Dastrel10"))}); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

struct Record {
  double time;
  nlohmann::json record;
};

// One entity at one call interval, the records it is sent with their times, the end of the run,
// and the expected timed Sim_Script_ calls.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<Record> records;
  double until;
  Calls calls;
};

void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  // Each case runs alone, with no GlobalCharacter, so only that entity's program makes calls.
  scenario.add(c.entity, c.interval);
  for (const Record& r : c.records) scenario.deliver(r.time, c.entity, r.record);
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

// Type-7 record carrying the trigger state.
nlohmann::json states(int triggerState) { return {{"type", 7}, {"triggerState", triggerState}}; }

TEST(Vantor04Programs, FirstTicksAndTheFlakWarning) {
  std::vector<Case> cases;
  for (const double interval : {1.0, 7.0}) {
    for (const char* marker : {"Sen3", "Sen4", "Sen5", "antmerkaz"}) {
      // The first tick comes one interval in, at 1 s or at 7 s.
      cases.push_back({"marker", marker, interval, {}, 200, {at(interval, own("Sim_Script_TvisibleOff", marker))}});
    }
    for (const std::string& site : kSamSites) {
      cases.push_back({"site", site.c_str(), interval, {}, 200, {at(interval, own("Sim_Script_TenableCombat", site))}});
    }
  }
  // 120 s after hiding: 120 ticks of 1 s; 18 ticks of 7 s (126 s).
  cases.push_back(
      {"sen1 at 1 s", "sen1", 1.0, {}, 200, {at(1, own("Sim_Script_TvisibleOff", "sen1")), at(121, flakWarning())}});
  // At 7 s, 120 s needs 18 ticks (126 s), so 7 + 126 = 133.
  cases.push_back(
      {"sen1 at 7 s", "sen1", 7.0, {}, 200, {at(7, own("Sim_Script_TvisibleOff", "sen1")), at(133, flakWarning())}});
  for (const Case& c : cases) check(c);
}

TEST(Vantor04Programs, StatesSetByRecords) {
  // For sam31l1, the state 2 sent while suspended waits until the resume at 5.5 and acts on the
  // next tick, at 6, not at 5.5.
  const Case cases[] = {
      {"l11: 2 disables at once, again on a second 2, 1 enables again",
       "l11",
       1.0,
       {{2.5, states(2)}, {3.5, states(2)}, {4.5, states(1)}},
       8,
       {at(1, own("Sim_Script_TenableCombat", "l11")), at(2.5, own("Sim_Script_TdisableCombat", "l11")),
        at(3.5, own("Sim_Script_TdisableCombat", "l11")), at(4.5, own("Sim_Script_TenableCombat", "l11"))}},
      {"Sen3: 2 has no row and does nothing",
       "Sen3",
       1.0,
       {{2.5, states(2)}},
       8,
       {at(1, own("Sim_Script_TvisibleOff", "Sen3"))}},
      {"sen1: 2 plays the message at once and ends",
       "sen1",
       1.0,
       {{5.5, states(2)}},
       200,
       {at(1, own("Sim_Script_TvisibleOff", "sen1")), at(5.5, flakWarning())}},
      {"sen1: -2 ends it without a call",
       "sen1",
       1.0,
       {{5.5, states(kEnded)}},
       200,
       {at(1, own("Sim_Script_TvisibleOff", "sen1"))}},
      {"sam31l1: 2 while suspended runs on the first tick after the resume",
       "sam31l1",
       1.0,
       {{2.5, {{"type", 5}}}, {3.5, states(2)}, {5.5, {{"type", 6}}}},
       8,
       {at(1, own("Sim_Script_TenableCombat", "sam31l1")), at(6, own("Sim_Script_TdisableCombat", "sam31l1"))}},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace vantor04_test
