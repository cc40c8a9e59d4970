// The timed programs through the stand-in host: one table per family, run at
// a call interval of 1 s and at one of 3 s, which divides few of the waits;
// then the records that set their states, and suspension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "simhost_run.h"

namespace vantor13_test {
namespace {

// A 1 s interval divides every wait, while 3 s rounds most waits up, for example 500 s to 501 s.
constexpr double kIntervals[] = {1.0, 3.0};

// A wait of T seconds runs out at the first tick at which the intervals
// counted since the previous action reach T; nothing carries over.
double waited(double wait, double interval) { return interval * std::max(1.0, std::ceil(wait / interval)); }

// Each helper builds the text of one expected Sim_Script_ call for an entity, with ids from idOf
// and sound ids from soundIdOf.
std::string hover(std::string_view entity) { return callText("Sim_Script_Mhover", {arg(idOf(entity))}); }
std::string path(std::string_view entity, std::string_view name, double seconds) {
  // The arguments are the entity id, the path name, fixed values and the path time in seconds.
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}
std::string launch(std::string_view entity, std::string_view target, int mode) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), arg(mode)});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

// Keeps only the calls to the named script functions, in their traced order.
std::vector<std::string> only(const std::vector<std::string>& calls, const std::vector<std::string>& functions) {
  std::vector<std::string> kept;
  for (const std::string& call : calls) {
    // The leading space and the "(" make the match exact, so "Mhover" cannot match a longer
    // function name.
    const auto named = [&](const std::string& f) { return call.find(" Sim_Script_" + f + "(") != std::string::npos; };
    if (std::any_of(functions.begin(), functions.end(), named)) kept.push_back(call);
  }
  return kept;
}

// One action of a motion program: a hover (no path) or a path call, and the
// wait that follows it.
struct Move {
  // A null path stands for a hover, in which case seconds is unused.
  const char* path;  // null: hover
  double seconds;
  // Through waited, a wait of 0 still takes one interval.
  double waitAfter;
};
struct MotionRow {
  const char* entity;
  std::vector<Move> moves;
};

Move hoverFor(double wait) { return {nullptr, 0.0, wait}; }
// A path with no wait is normally a row's last move, whose wait is never used.
Move pathFor(const char* name, double seconds, double wait = 0.0) { return {name, seconds, wait}; }

// Each row's first action falls at the first tick; each later one falls waited(previous wait)
// later. For MI24_2 at 3 s: hover at 3, Helipath_1 at 3 + 3 = 6, MI2 at 6 + 501 = 507; at 1 s: 1,
// 4, 504.
TEST(Vantor13Programs, MotionProgramsHoverAndFollowTheirPathsOnTheirTimelines) {
  const std::vector<MotionRow> rows = {
      {"MI24_1", {pathFor("Helipath_1", 500, 500), pathFor("MI1", 30)}},
      {"MI24_2", {hoverFor(3), pathFor("Helipath_1", 500, 500), pathFor("MI2", 30)}},
      {"MI24_3", {hoverFor(5), pathFor("Helipath_1", 500, 500), pathFor("MI3", 30)}},
      {"MI24_4", {hoverFor(7), pathFor("Helipath_1", 500, 500), pathFor("MI4", 30)}},
      {"MI24_5", {hoverFor(9), pathFor("Helipath_1", 500, 500), pathFor("MI5", 30)}},
      {"MI8_1", {pathFor("Helipath_2", 500, 500), pathFor("MI6", 30)}},
      {"MI8_2", {hoverFor(2), pathFor("Helipath_2", 500, 500), pathFor("MI7", 30)}},
      {"MI8_3", {hoverFor(4), pathFor("Helipath_2", 500, 500), pathFor("MI8", 30)}},
      {"MI8_4", {hoverFor(6), pathFor("Helipath_2", 500, 500), pathFor("MI9", 30)}},
      {"Artillery1", {pathFor("ArtP1", 1000)}},
      {"Artillery2", {hoverFor(4), pathFor("ArtP1", 1000)}},
      {"Artillery3", {pathFor("ArtP2", 1000)}},
      {"Artillery4", {hoverFor(2), pathFor("ArtP2", 1000)}},
      {"Artillery5", {hoverFor(2), pathFor("ArtP1", 1000)}},
      {"AAA3", {hoverFor(3), pathFor("TankP2", 800)}},
      {"AAA4", {hoverFor(3), pathFor("TankP3", 800)}},
      {"AAA5", {hoverFor(6), pathFor("ArtP2", 1000)}},
      {"AAA6", {hoverFor(6), pathFor("ArtP1", 1000)}},
      {"SA8_1", {hoverFor(3), pathFor("TankP1", 800)}},
      {"SA8_2", {hoverFor(8), pathFor("ArtP1", 1000)}},
      {"RioA", {hoverFor(2), pathFor("ArtP1", 1000)}},
      {"RioB", {hoverFor(2), pathFor("ArtP2", 1000)}},
      {"RioC", {hoverFor(2), pathFor("ArtP3", 1000)}},
      {"RioD", {hoverFor(2), pathFor("ArtP4", 1000)}},
      {"Tank1", {pathFor("TankP1", 800)}},
      {"Tank2", {pathFor("TankP2", 800)}},
      {"Tank3", {pathFor("TankP3", 800)}},
      {"Tank4", {pathFor("TankP4", 800)}},
      {"Tank5", {pathFor("TankP5", 800)}},
      {"Tank6", {hoverFor(4), pathFor("TankP1", 800)}},
      {"Tank7", {hoverFor(5), pathFor("TankP2", 800)}},
      {"Tank8", {hoverFor(6), pathFor("TankP2", 820)}},
      {"Tank9", {hoverFor(7), pathFor("TankP3", 820)}},
      {"Tank10", {hoverFor(8), pathFor("TankP4", 820)}},
      {"TankK1", {hoverFor(7), pathFor("TankP5", 800)}},
  };
  for (double interval : kIntervals) {
    Scenario scenario;
    for (const MotionRow& row : rows) scenario.add(row.entity, interval);
    // 530 s covers the slowest row, MI24_5: at 1 s its last path falls at 1 + 9 + 500 = 510, at 3
    // s at 3 + 9 + 501 = 513.
    const Trace trace = run(scenario, 530);
    for (const MotionRow& row : rows) {
      SCOPED_TRACE(std::string(row.entity) + " at " + arg(interval));
      std::vector<std::string> expected;
      double time = interval;  // the first tick
      for (const Move& move : row.moves) {
        expected.push_back(
            at(time, move.path == nullptr ? hover(row.entity) : path(row.entity, move.path, move.seconds)));
        time += waited(move.waitAfter, interval);
      }
      // Only hover and path calls are compared, so the entity's other script calls are ignored.
      EXPECT_EQ(only(scriptsOf(trace, row.entity), {"Mhover", "MtrackPath"}), expected);
    }
  }
}

// One periodic shooter: its target, the wait before its first shot and the period between shots.
struct FireRow {
  const char* entity;
  const char* target;
  double wait;
  double period;
};

// The first shot falls at the first tick plus the rounded wait, and each later one a rounded
// period later. For Def3 at 3 s: 3 + 255 = 258, then every 15 s (14 rounded up); at 1 s: 256, then
// every 14 s.
TEST(Vantor13Programs, PeriodicFireStartsAfterItsFirstWaitAndRepeatsAtItsPeriod) {
  const FireRow rows[] = {
      {"Def1", "Tank1", 230, 8},       {"Def2", "Tank7", 250, 8},       {"Def3", "Tank5", 255, 14},
      {"Def4", "Artillery1", 260, 12}, {"Def5", "Artillery4", 270, 12}, {"Artillery5", "Def1", 400, 10},
      {"Tank2", "Def4", 240, 30},      {"Tank3", "Def5", 240, 32},      {"Tank4", "Def1", 240, 32},
      {"Tank5", "Def2", 240, 39},      {"Tank6", "Def1", 240, 37},      {"Tank7", "Def4", 240, 31},
      {"Tank8", "Def5", 250, 38},      {"Tank9", "Def4", 245, 32},      {"Tank10", "Def2", 240, 30},
  };
  // Artillery5's first shot falls at 401 s at 1 s and at 405 s at 3 s, so 480 s still shows its
  // period.
  const double until = 480;
  for (double interval : kIntervals) {
    Scenario scenario;
    for (const FireRow& row : rows) scenario.add(row.entity, interval);
    // The tanks and pieces that never fire by program.
    for (const char* quiet : {"Tank1", "TankK1", "Artillery1", "Artillery2", "Artillery3", "Artillery4"})
      scenario.add(quiet, interval);
    const Trace trace = run(scenario, until);
    for (const FireRow& row : rows) {
      SCOPED_TRACE(std::string(row.entity) + " at " + arg(interval));
      std::vector<std::string> expected;
      // The condition uses <=, so a shot that falls exactly at 480 s is expected.
      for (double time = interval + waited(row.wait, interval); time <= until; time += waited(row.period, interval))
        expected.push_back(at(time, launch(row.entity, row.target, 0)));
      // TdisableCombat is kept in the comparison, so any combat switch-off for a shooter fails.
      EXPECT_EQ(only(scriptsOf(trace, row.entity), {"TlaunchAtTarget", "TdisableCombat"}), expected);
    }
    for (const char* quiet : {"Tank1", "TankK1", "Artillery1", "Artillery2", "Artillery3", "Artillery4"})
      EXPECT_TRUE(only(scriptsOf(trace, quiet), {"TlaunchAtTarget"}).empty()) << quiet;
  }
}

// One sensor: the wait before its first message, then each sound with the wait after it.
struct SensorRow {
  const char* entity;
  double firstWait;
  std::vector<std::pair<const char*, double>> messages;  // the sound and the wait after it
};

// Each sensor hides at the first tick, then plays its messages. For Sensor1 at 3 s: hidden at 3,
// Brisko1 at 3 + 6 = 9, then 39, 69 and 99; Sensors 4 to 6 only hide.
TEST(Vantor13Programs, SensorsHideAtTheFirstTickAndPlayTheirMessageSeries) {
  const std::vector<SensorRow> rows = {
      {"Sensor1", 5, {{"Brisko1", 30}, {"Brisko9", 30}, {"Brisko11", 30}, {"Brisko1", 0}}},
      {"Sensor2", 300, {{"Brisko2", 500}, {"Brisko3", 0}}},
      {"Sensor3",
       180,
       {{"General_22", 20},
        {"General_10", 40},
        {"General_19", 20},
        {"General68", 20},
        {"General_5", 60},
        {"General_33", 20},
        {"General70", 20},
        {"General_35", 20},
        {"General68", 0}}},
      {"Sensor4", 0, {}},
      {"Sensor5", 0, {}},
      {"Sensor6", 0, {}},
  };
  for (double interval : kIntervals) {
    Scenario scenario;
    for (const SensorRow& row : rows) scenario.add(row.entity, interval);
    // Sensor2 is the longest series: at 3 s its last message falls at 3 + 300 + 501 = 804, within
    // 820.
    const Trace trace = run(scenario, 820);
    for (const SensorRow& row : rows) {
      SCOPED_TRACE(std::string(row.entity) + " at " + arg(interval));
      std::vector<std::string> expected = {at(interval, script("TvisibleOff", row.entity))};
      double time = interval + waited(row.firstWait, interval);
      for (const auto& [sound, waitAfter] : row.messages) {
        expected.push_back(at(time, message(sound)));
        time += waited(waitAfter, interval);
      }
      // The whole script list is compared, so a hide must be the only call before the messages.
      EXPECT_EQ(scriptsOf(trace, row.entity), expected);
    }
  }
}

// The launchers enable combat once, at the first tick; Tank1, Artillery2 and Artillery3 fire
// nothing over 600 s without records.
TEST(Vantor13Programs, LaunchersSwitchCombatOnOnceAndRecordOnlyTriggersStayQuiet) {
  Scenario scenario;
  scenario.addAll({"SA6_L1", "SA6_2L1", "Tank1", "Artillery2", "Artillery3"});
  const Trace trace = run(scenario, 600);
  EXPECT_EQ(scriptsOf(trace, "SA6_L1"), std::vector<std::string>{at(1, script("TenableCombat", "SA6_L1"))});
  EXPECT_EQ(scriptsOf(trace, "SA6_2L1"), std::vector<std::string>{at(1, script("TenableCombat", "SA6_2L1"))});
  EXPECT_EQ(only(scriptsOf(trace, "Tank1"), {"TlaunchAtTarget", "TdisableCombat"}), std::vector<std::string>{});
  EXPECT_EQ(only(scriptsOf(trace, "Artillery2"), {"TlaunchAtTarget"}), std::vector<std::string>{});
  EXPECT_EQ(only(scriptsOf(trace, "Artillery3"), {"TlaunchAtTarget"}), std::vector<std::string>{});
}

// Records from outside, one entity per scenario, at a call interval of 1 s.
struct RecordRow {
  const char* label;
  const char* entity;
  // Adds the records under test to the entity's scenario.
  std::function<void(Scenario&)> records;
  double until;
  // The calls are compared in full, so an extra call such as a second shot fails.
  std::vector<std::string> calls;  // every Sim_Script_ call made for the entity
};

// The rows trace state records: for Tank10, hover at 1, path at 1 + 8 = 9, first shot at 1 + 240 =
// 241, then state 3 at 250.5 disables combat before the next shot at 271. For MI24_2, the revived
// approach at 200.5 counts 500 ticks from 201 to 700, so MI2 follows at 700, not 700.5.
TEST(Vantor13Programs, RecordsSetStatesThatActAtOnceReviveEndedProgramsAndEndMotionPrograms) {
  const std::vector<RecordRow> rows = {
      {"Tank1 fires at the watchtower, then disables combat",
       "Tank1",
       [](Scenario& s) { s.setStates(300.5, "Tank1", 2, kEnded).setStates(301.5, "Tank1", 3, kEnded); },
       310,
       {at(1, path("Tank1", "TankP1", 800)), at(300.5, launch("Tank1", "Bwatch1", 1)),
        at(301.5, script("TdisableCombat", "Tank1"))}},
      {"Tank2 fires at the watchtower before 240 s, so never at Def4; state 3 still reaches it",
       "Tank2",
       [](Scenario& s) { s.setStates(100.5, "Tank2", 4, kEnded).setStates(280.5, "Tank2", 3, kEnded); },
       300,
       {at(1, path("Tank2", "TankP2", 800)), at(100.5, launch("Tank2", "Bwatch1", 1)),
        at(280.5, script("TdisableCombat", "Tank2"))}},
      {"Tank6: state 4 only stops, in its hover wait also its path; state 3 fires at the watchtower",
       "Tank6",
       [](Scenario& s) { s.setStates(2.5, "Tank6", 4, kEnded).setStates(300.5, "Tank6", 3, kEnded); },
       310,
       {at(1, hover("Tank6")), at(300.5, launch("Tank6", "Bwatch1", 1))}},
      {"Tank7 has no state 4: it stays there, and never fires",
       "Tank7",
       [](Scenario& s) { s.setStates(100.5, "Tank7", 4, kEnded); },
       300,
       {at(1, hover("Tank7")), at(6, path("Tank7", "TankP2", 800))}},
      {"Tank10's state 3 disables combat after its first shot",
       "Tank10",
       [](Scenario& s) { s.setStates(250.5, "Tank10", 3, kEnded); },
       300,
       {at(1, hover("Tank10")), at(9, path("Tank10", "TankP4", 820)), at(241, launch("Tank10", "Def2", 0)),
        at(250.5, script("TdisableCombat", "Tank10"))}},
      {"Artillery2 before its path call fires at Blu2 and never moves; a second record fires again",
       "Artillery2",
       [](Scenario& s) { s.setStates(3.5, "Artillery2", 2, kEnded).setStates(10.5, "Artillery2", 2, kEnded); },
       20,
       {at(1, hover("Artillery2")), at(3.5, launch("Artillery2", "Blu2", 1)),
        at(10.5, launch("Artillery2", "Blu2", 1))}},
      {"Artillery3 before its first tick fires at Blu2 and never moves",
       "Artillery3",
       [](Scenario& s) { s.setStates(0.5, "Artillery3", 2, kEnded); },
       10,
       {at(0.5, launch("Artillery3", "Blu2", 1))}},
      {"Artillery5's state 3 stops its fire",
       "Artillery5",
       [](Scenario& s) { s.setStates(405.5, "Artillery5", 3, kEnded); },
       430,
       {at(1, hover("Artillery5")), at(3, path("Artillery5", "ArtP1", 1000)),
        at(401, launch("Artillery5", "Def1", 0))}},
      {"Sensor5's state 2 plays its message",
       "Sensor5",
       [](Scenario& s) { s.setStates(10.5, "Sensor5", 2, kEnded); },
       20,
       {at(1, script("TvisibleOff", "Sensor5")), at(10.5, message("General_3"))}},
      {"SA6_L1 switched off before its first tick never switches combat on",
       "SA6_L1",
       [](Scenario& s) { s.setStates(0.5, "SA6_L1", 2, kEnded); },
       10,
       {at(0.5, script("TdisableCombat", "SA6_L1"))}},
      {"MI24_2: state 3 takes the final path at once, state 2 revives the approach",
       "MI24_2",
       [](Scenario& s) { s.setStates(100.5, "MI24_2", kEnded, 3).setStates(200.5, "MI24_2", kEnded, 2); },
       710,
       {at(1, hover("MI24_2")), at(4, path("MI24_2", "Helipath_1", 500)), at(100.5, path("MI24_2", "MI2", 30)),
        at(200.5, path("MI24_2", "Helipath_1", 500)), at(700, path("MI24_2", "MI2", 30))}},
      {"Tank2 with its programs suspended takes state 4 and acts at the first tick after the resume",
       "Tank2",
       [](Scenario& s) {
         // A suspend record makes the host put the entity to sleep and a resume record wakes it;
         // state 4, set in between, acts at the first tick after the resume, 6 s, as a launch at
         // Bwatch1.
         s.deliver(2.5, "Tank2", {{"type", runtime::kEventSuspend}})
             .setStates(3.5, "Tank2", 4, kEnded)
             .deliver(5.5, "Tank2", {{"type", runtime::kEventResume}});
       },
       10,
       {at(1, path("Tank2", "TankP2", 800)), at(2.5, script("Sleep", "Tank2")), at(5.5, script("WakeUp", "Tank2")),
        at(6, launch("Tank2", "Bwatch1", 1))}},
      {"Tank3 suspended by the host drops the record",
       "Tank3",
       [](Scenario& s) { s.suspend(2.5, "Tank3").setStates(3.5, "Tank3", 4, kEnded).resume(5.5, "Tank3"); },
       20,
       {at(1, path("Tank3", "TankP3", 800)), at(2.5, script("Sleep", "Tank3")), at(5.5, script("WakeUp", "Tank3"))}},
  };
  // Each row runs its own scenario with only its entity, at the default interval of 1 s.
  for (const RecordRow& row : rows) {
    SCOPED_TRACE(row.label);
    Scenario scenario;
    scenario.add(row.entity);
    row.records(scenario);
    EXPECT_EQ(scriptsOf(run(scenario, row.until), row.entity), row.calls);
  }
}

// A suspension pushes the next call back by its length, here 10 s: Def1's first shot moves from
// 231 to 241, then 249 with its 8 s period; MI24_3's final path moves from 506 to 516; Sensor1's
// second message moves from 36 to 46, and the rest follow 30 s apart.
TEST(Vantor13Programs, ASuspensionRecordDelaysTheNextCallByItsLength) {
  struct Case {
    const char* entity;
    double from, to;  // suspended from, resumed at
    std::vector<std::string> calls;
    double until;
  };
  const Case cases[] = {
      {"Def1", 100.5, 110.5, {at(241, launch("Def1", "Tank1", 0)), at(249, launch("Def1", "Tank1", 0))}, 250},
      {"MI24_3",
       20.5,
       30.5,
       {at(1, hover("MI24_3")), at(6, path("MI24_3", "Helipath_1", 500)), at(20.5, script("Sleep", "MI24_3")),
        at(30.5, script("WakeUp", "MI24_3")), at(516, path("MI24_3", "MI3", 30))},
       600},
      {"Sensor1",
       10.5,
       20.5,
       {at(1, script("TvisibleOff", "Sensor1")), at(6, message("Brisko1")), at(46, message("Brisko9")),
        at(76, message("Brisko11")), at(106, message("Brisko1"))},
       200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entity);
    Scenario scenario;
    scenario.add(c.entity)
        .deliver(c.from, c.entity, {{"type", runtime::kEventSuspend}})
        .deliver(c.to, c.entity, {{"type", runtime::kEventResume}});
    // Calls made before the suspension keep their times; only later calls move, by the 10 s.
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.calls);
  }
}

}  // namespace
}  // namespace vantor13_test
