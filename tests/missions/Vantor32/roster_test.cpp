// The roster and its programs through the stand-in host: every class answers
// to its name, the programs keep their timelines, and records reach the
// members as each handleEvent shape says.
#include <gtest/gtest.h>

#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor32_test {
namespace {

// Trace line of the periodic record arriving at an entity; the "> " prefix marks calls made by the
// host.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string invisible(std::string_view entity) { return callText("Sim_Script_TvisibleOff", {arg(idOf(entity))}); }

TEST(Vantor32RosterInHost, EveryClassAnswersToItsNameAndKeepsTicking) {
  Scenario scenario;
  // Id 900 asks with the spaced class name and 901 with the unspaced one. Only the spaced name is
  // answered with 1.
  scenario.addGlobal().addAll(kInitOrder).addAs("Mig23 east_1 Character", 900).addAs("Mig23East_1Character", 901);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Mig23 east_1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Mig23East_1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // Every entity must tick once a second, at 1, 2 and 3, within the 3.5 s run.
    EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3}));
  }
}

TEST(Vantor32Programs, TheMarkersHideAndTheOpeningMessageComesOnTickSeven) {
  Scenario scenario;
  // Both markers hide on their first tick. The opening message comes on tick 7.
  scenario.add("SensMassage").add("SensBuckTurnWest").add("Buckeye");
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(trace.timesOf(invisible("SensMassage")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(invisible("SensBuckTurnWest")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(message("Grevik1")), std::vector<double>{7});
  // The trainer's program ends on its first tick without acting.
  EXPECT_TRUE(trace.timesOf(message("Grevik5")).empty());
}

TEST(Vantor32Programs, TheTrainersWarningPlaysEightTicksAfterEachRecord) {
  struct Case {
    double interval;
    std::vector<double> records;
    std::vector<double> warnings;
  };
  // A record at 10.5 gives a warning at 18. A record during the wait restarts it, so 14.5 gives 22
  // and the first warning never plays. With an interval of 2.0 the warning still comes at 18.
  const Case cases[] = {
      {1.0, {10.5}, {18}},
      {1.0, {10.5, 30.5}, {18, 38}},
      // A second record during the wait starts it again.
      {1.0, {10.5, 14.5}, {22}},
      {2.0, {10.5}, {18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("interval " + arg(c.interval) + ", first record " + arg(c.records.front()));
    Scenario scenario;
    scenario.add("Buckeye", c.interval);
    // Each record sets Buckeye's state to 2 together with kEnded.
    for (double at : c.records) scenario.setStates(at, "Buckeye", 2, kEnded);
    const Trace trace = run(scenario, 50);
    EXPECT_EQ(trace.timesOf(message("Grevik5")), c.warnings);
  }
}

TEST(Vantor32Programs, ASuspendRecordFreezesOnlyTheTrainersProgramWhileItFliesOn) {
  Scenario scenario;
  // Type 5 at 12.5 suspends the program and type 6 at 20.5 resumes it. Ticks 11 and 12 count
  // before the pause, and 21 through 26 count after it.
  scenario.add("Buckeye")
      .setStates(10.5, "Buckeye", 2, kEnded)
      .deliver(12.5, "Buckeye", {{"type", 5}})
      .deliver(20.5, "Buckeye", {{"type", 6}});
  const Trace trace = run(scenario, 40);
  // Two ticks of the wait go before the suspension, the other six from tick 21 on.
  EXPECT_EQ(trace.timesOf(message("Grevik5")), std::vector<double>{26});
  // Drops the "> " prefix so that callsDuring can match the handling header.
  const std::string ticked = tick(idOf("Buckeye")).substr(2);
  // While the program is suspended, the tick at 15 still produces calls.
  EXPECT_FALSE(trace.callsDuring(ticked, 15).empty());  // NavigateBehavior goes on
}

TEST(Vantor32Programs, ACommandReachesOnlyTheTrainersNavigation) {
  Scenario scenario;
  scenario.add("SensMassage").add("Buckeye");
  // The same command record, type 3 with command 2, goes to the marker and to the trainer at the
  // same time.
  scenario.deliver(3.5, "SensMassage", {{"type", 3}, {"command", 2}});
  scenario.deliver(3.5, "Buckeye", {{"type", 3}, {"command", 2}});
  const Trace trace = run(scenario, 4);
  // The marker's handling makes no calls at all.
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("SensMassage")) + " {-2,-2,2,-1,3}").empty());
  const std::vector<std::string> calls = trace.callsDuring("handleEvent " + arg(idOf("Buckeye")) + " {-2,-2,2,-1,3}");
  ASSERT_FALSE(calls.empty());
  // The trainer's handling makes calls, but none of them plays a message or schedules a record.
  for (const std::string& call : calls) {
    EXPECT_FALSE(call.starts_with("Sim_Script_TplayMessage")) << call;
    EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule")) << call;
  }
}

}  // namespace
}  // namespace vantor32_test
