// The roster and its programs through the stand-in host: every class answers
// to its name, the marker drops its first tick, the launchers' designation
// and the movers' departures keep their timelines, and records reach the
// members as each handleEvent shape says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor39_test {
namespace {

// Runs roster members and their trigger and motion programs through the host, then compares the
// traced program calls with expected timelines. tick(id) is the trace line of an entity's periodic
// record, including a leading "> " marker, which callsDuring is given without (substr(2)).
// programCalls filters the trace for hover, path and designation calls and keeps those whose first
// argument is the entity's id. The Programs tests leave the GlobalCharacter out and set states
// directly with setStates or deliver, so each program's reaction to a record is seen apart from
// the events.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string script(const char* function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string hover(std::string_view entity) { return script("Sim_Script_Mhover", entity); }
std::string path(std::string_view entity) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str("SS21_Path"), "1", "0", "0", "0", "1000"});
}
std::string designation(std::string_view entity, int on) {
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), arg(on)});
}
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
// "<time> <call>" of the entity's program calls (hover, path, designation), in trace order.
std::vector<std::string> programCalls(const Trace& trace, std::string_view entity) {
  // The id is compared as text right after the opening parenthesis.
  std::vector<std::string> calls;
  const std::string id = arg(idOf(entity));
  for (const Line& line :
       trace.filter({"Sim_Script_Mhover(", "Sim_Script_MtrackPath(", "Sim_Actions_SetDesignation("})) {
    const std::size_t open = line.text.find('(');
    // The next character must close the argument. Otherwise F15E_2, id 2, would also match calls
    // on SS21_1, id 23.
    if (line.text.compare(open + 1, id.size(), id) == 0 &&
        (line.text[open + 1 + id.size()] == ',' || line.text[open + 1 + id.size()] == ')')) {
      calls.push_back(at(line.time, line.text));
    }
  }
  return calls;
}

TEST(Vantor39RosterInHost, EveryClassAnswersToItsNameAndOnlyTheMarkerStopsTicking) {
  Scenario scenario;
  // Two extra entities, 900 and 901, are asked for interfaces under other spellings of class
  // names.
  scenario.addGlobal().addAll(kInitOrder).addAs("MiG29_1_3 Character", 900).addAs("sensordesCharacter", 901);
  const Trace trace = run(scenario, 3.5);
  // A name with a space before Character is answered 1, while the all-lowercase sensordesCharacter
  // gets 0.
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"MiG29_1_3 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"sensordesCharacter\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // A run to 3.5 gives ticks at 1, 2 and 3 for every member except SensorDes, which is ticked
    // only at 1.
    EXPECT_EQ(trace.timesOf(tick(id)), (entity == "SensorDes" ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  // SensorDes's single tick makes no calls at all, not even a reschedule.
  EXPECT_TRUE(trace.callsDuring(tick(idOf("SensorDes")).substr(2)).empty());
}

TEST(Vantor39Programs, TheFirstTickHoversEveryMoverAndNothingMoreHappensWithoutARecord) {
  Scenario scenario;
  // No records are set, so only the first ticks act.
  scenario.addAll(kLaunchers).addAll(kAirDefence);
  const Trace trace = run(scenario, 300);
  for (const char* entity : {"SS21_1", "SS21_2", "SS21_3", "Gandish_4", "Gandish_5"}) {
    SCOPED_TRACE(entity);
    EXPECT_EQ(programCalls(trace, entity), std::vector<std::string>{at(1, hover(entity))});
  }
  // A launcher's first tick runs its trigger program (which ends) and then its motion program.
  EXPECT_EQ(trace.callsDuring(tick(idOf("SS21_2")).substr(2)),
            (std::vector<std::string>{
                hover("SS21_2"), callText("Sim_Behavior_Schedule", {arg(idOf("SS21_2")), "1", "{-2,-2,0,-1,1}"})}));
}

TEST(Vantor39Programs, MotionTwoSendsTheFirstLauncherAtOnceAndTheOthersAfterTheirWaits) {
  for (double interval : {1.0, 3.0}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    // The run is done with tick intervals of 1 and 3. Every mover gets motion 2 at 10.5, and
    // SS21_1, which has no wait, takes its path at once.
    scenario.add("SS21_1", interval).setStates(10.5, "SS21_1", kEnded, 2);
    for (const TextWait& w : kWaits) scenario.add(w.entity, interval).setStates(10.5, w.entity, kEnded, 2);
    const Trace trace = run(scenario, 400);
    EXPECT_EQ(programCalls(trace, "SS21_1"),
              (std::vector<std::string>{at(interval, hover("SS21_1")), at(10.5, path("SS21_1"))}));
    for (const TextWait& w : kWaits) {
      SCOPED_TRACE(w.entity);
      // At 3.0 the wait runs out on the first tick after 10.5 that has counted it down.
      const double leaves = interval == 1.0 ? 10.0 + w.wait : 9.0 + 3.0 * std::ceil(w.wait / 3.0);
      EXPECT_EQ(programCalls(trace, w.entity),
                (std::vector<std::string>{at(interval, hover(w.entity)), at(10.5, hover(w.entity)),
                                          at(leaves, path(w.entity))}));
    }
  }
}

TEST(Vantor39Programs, TriggerTwoDesignatesAtOnceForTwoHundredSecondsAndASecondOneRestartsThem) {
  struct Case {
    const char* label;
    std::vector<double> records;
    std::vector<std::string> calls;
  };
  // The designation ends on the tick 200 s after the last tick before its record. 10.5 gives 210,
  // and a second record at 100.5 moves the end to 300. A record at 250.5, after the end, starts a
  // new designation that ends at 450.
  const Case cases[] = {
      {"one", {10.5}, {at(1, hover("SS21_3")), at(10.5, designation("SS21_3", 1)), at(210, designation("SS21_3", 0))}},
      {"again midway",
       {10.5, 100.5},
       {at(1, hover("SS21_3")), at(10.5, designation("SS21_3", 1)), at(100.5, designation("SS21_3", 1)),
        at(300, designation("SS21_3", 0))}},
      {"again after the end",
       {10.5, 250.5},
       {at(1, hover("SS21_3")), at(10.5, designation("SS21_3", 1)), at(210, designation("SS21_3", 0)),
        at(250.5, designation("SS21_3", 1)), at(450, designation("SS21_3", 0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("SS21_3");
    for (double time : c.records) scenario.setStates(time, "SS21_3", 2, kEnded);
    const Trace trace = run(scenario, 500);
    EXPECT_EQ(programCalls(trace, "SS21_3"), c.calls);
  }
}

TEST(Vantor39Programs, ADesignationDuringALaunchersWaitTakesItsPathAwayForGood) {
  Scenario scenario;
  // Without the designation record, SS21_2 would take its path at 90. The designation at 50.5
  // leaves it hovering, and no path ever follows.
  scenario.add("SS21_2").setStates(10.5, "SS21_2", kEnded, 2).setStates(50.5, "SS21_2", 2, kEnded);
  const Trace trace = run(scenario, 400);
  EXPECT_EQ(programCalls(trace, "SS21_2"),
            (std::vector<std::string>{at(1, hover("SS21_2")), at(10.5, hover("SS21_2")),
                                      at(50.5, designation("SS21_2", 1)), at(250, designation("SS21_2", 0))}));
  // The other way round, a motion record ends a designation under way: it is never taken back.
  Scenario moved;
  moved.add("SS21_1").setStates(10.5, "SS21_1", 2, kEnded).setStates(50.5, "SS21_1", kEnded, 2);
  EXPECT_EQ(
      programCalls(run(moved, 400), "SS21_1"),
      (std::vector<std::string>{at(1, hover("SS21_1")), at(10.5, designation("SS21_1", 1)), at(50.5, path("SS21_1"))}));
}

// Both entities get their records at 2.5, are suspended by type 5 at 5.5 and resumed by type 6 at
// 25.5.
TEST(Vantor39Programs, ASuspendRecordFreezesBothOfALaunchersProgramsButOnlyAVehiclesMotion) {
  Scenario scenario;
  scenario.add("SS21_3").add("Gandish_4");
  scenario.setStates(2.5, "SS21_3", 2, kEnded).setStates(2.5, "Gandish_4", kEnded, 2);
  for (const char* entity : {"SS21_3", "Gandish_4"}) {
    scenario.deliver(5.5, entity, {{"type", 5}}).deliver(25.5, entity, {{"type", 6}});
  }
  const Trace trace = run(scenario, 400);
  for (const char* entity : {"SS21_3", "Gandish_4"}) {
    SCOPED_TRACE(entity);
    // Each program suspended and resumed; the motion program also sleeps and wakes its entity.
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,0,-1,5}"),
              std::vector<std::string>{script("Sim_Script_Sleep", entity)});
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,0,-1,6}"),
              std::vector<std::string>{script("Sim_Script_WakeUp", entity)});
  }
  // Twenty ticks frozen: the designation ends 20 s late, the vehicle leaves 20 s late.
  EXPECT_EQ(trace.timesOf(designation("SS21_3", 0)), std::vector<double>{222});
  EXPECT_EQ(trace.timesOf(path("Gandish_4")), std::vector<double>{172});
  // The vehicle's Sam3MilesBehavior runs on every tick meanwhile.
  EXPECT_EQ(trace.count("Sim_Behavior_SetEndCycle(" + arg(idOf("Gandish_4")) + ")"), 400u);
}

TEST(Vantor39Programs, ACommandReachesOnlyAVehiclesSiteBehaviour) {
  Scenario scenario;
  scenario.add("SS21_1").add("Gandish_5");
  // Both get the same command record, type 3 with command 17.
  scenario.deliver(1.5, "SS21_1", {{"type", 3}, {"command", 17}});
  scenario.deliver(1.5, "Gandish_5", {{"type", 3}, {"command", 17}});
  const Trace trace = run(scenario, 2);
  // The launcher embeds no library behaviour, so it makes no calls for this record.
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("SS21_1")) + " {-2,-2,17,-1,3}").empty());
  const std::vector<std::string> calls =
      trace.callsDuring("handleEvent " + arg(idOf("Gandish_5")) + " {-2,-2,17,-1,3}");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), script("Sim_Behavior_SetEndCycle", "Gandish_5"));  // no program step, no second tick chain
}

}  // namespace
}  // namespace vantor39_test
