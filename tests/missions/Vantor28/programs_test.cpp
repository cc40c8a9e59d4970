// The trigger and motion programs through the stand-in host: the opening
// message and the helicopters' endless hover-and-path cycle.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor28_test {
namespace {

using Calls = std::vector<std::string>;

// The message is due two seconds after the first tick and plays on the first tick at or after that
// time. Interval 1 ticks at 1, 2, 3, so it plays on tick 3. Interval 2 reaches 4 on tick 2.
// Interval 3 first ticks at 3; the due time 5 falls between ticks, so tick 2, at 6, plays it.
TEST(Vantor28ProgramsInHost, TheOpeningMessagePlaysOnceTwoSecondsAfterTheFirstTick) {
  struct Case {
    double interval;
    int tick;
  };
  for (const Case& c : {Case{1.0, 3}, Case{2.0, 2}, Case{3.0, 2}}) {
    SCOPED_TRACE("call interval " + std::to_string(c.interval));
    Scenario scenario;
    scenario.add("AAA501", c.interval);
    const Trace trace = run(scenario, 60);
    EXPECT_EQ(trace.timesOf(message("Skaldren4")), atTicks({c.tick}, c.interval));
  }
}

TEST(Vantor28ProgramsInHost, EveryHelicopterHoversTakesItsPathAndStartsOverForEver) {
  Scenario scenario;
  for (const TextHelicopter& h : kTextHelicopters) scenario.add(h.entity);
  // Each cycle is a 2 s hover and a 1200 s path, 1202 s in all, so the run to 2420 covers the
  // cycles starting at 1, 1203 and 2405.
  const Trace trace = run(scenario, 2420);
  for (const TextHelicopter& h : kTextHelicopters) {
    SCOPED_TRACE(h.entity);
    EXPECT_EQ(scriptsOf(trace, h.entity),
              (Calls{at(1, script("Mhover", h.entity)), at(3, path(h.entity, h.path, 1200)),
                     at(1203, script("Mhover", h.entity)), at(1205, path(h.entity, h.path, 1200)),
                     at(2405, script("Mhover", h.entity)), at(2407, path(h.entity, h.path, 1200))}));
  }
}

TEST(Vantor28ProgramsInHost, RecordsSetAHelicoptersMotionProgram) {
  struct Case {
    const char* label;
    int motionState;
    Calls expected;  // after the hover of the first tick and the path of the third
  };
  // In "hover at once", the 2 s hover wait counts from the tick at 100, so the path starts at 102,
  // not 102.5.
  const Case cases[] = {
      {"path at once",
       2,
       {at(100.5, path("Mi85", "Mi85", 1200)), at(1300, script("Mhover", "Mi85")),
        at(1302, path("Mi85", "Mi85", 1200))}},
      {"hover at once",
       1,
       {at(100.5, script("Mhover", "Mi85")), at(102, path("Mi85", "Mi85", 1200)), at(1302, script("Mhover", "Mi85")),
        at(1304, path("Mi85", "Mi85", 1200))}},
      {"ended", kEnded, {}},
      {"no such state", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // The record at 100.5 arrives while Mi85 is on its first path, which began at 3.
    scenario.add("Mi85").setStates(100.5, "Mi85", 2, c.motionState);
    Calls expected = {at(1, script("Mhover", "Mi85")), at(3, path("Mi85", "Mi85", 1200))};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(scriptsOf(run(scenario, 1400), "Mi85"), expected);
  }
}

TEST(Vantor28ProgramsInHost, ASuspendRecordPutsAHelicopterToSleepAndFreezesItsWait) {
  Scenario scenario;
  scenario.add("Mi241")
      .deliver(1.5, "Mi241", {{"type", runtime::kEventSuspend}})
      .deliver(10.5, "Mi241", {{"type", runtime::kEventResume}});
  // Two seconds of the hover wait were left at the suspend, counted from the tick at 1. After the
  // resume they run on the ticks at 11 and 12, so the path that was due at 3 starts at 12.
  EXPECT_EQ(scriptsOf(run(scenario, 20), "Mi241"),
            (Calls{at(1, script("Mhover", "Mi241")), at(1.5, script("Sleep", "Mi241")),
                   at(10.5, script("WakeUp", "Mi241")), at(12, path("Mi241", "Mi2413", 1200))}));
}

}  // namespace
}  // namespace vantor28_test
