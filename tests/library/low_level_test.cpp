// LowLevelBehavior in process, one update at a time against the stand-in
// host's scripted answers: the calls of each update in order, and what the
// lesson keeps in the mission variables and the owner's character variable 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/LowLevelBehavior.h"
#include "library_fixture.h"
#include "runtime/character.h"

namespace low_level_test {
namespace {

using librarytest::answer;
using librarytest::Calls;
using librarytest::CharacterRun;
using librarytest::commands;
using librarytest::during;
using librarytest::kEnd;
using runtime::GenericCharacter;

// Sound names and ids the host answers Sim_Behavior_GetSoundId from. The reset test expects the
// eight lookups in exactly this order, and the played() constants below reuse these ids, so an id
// changed here must change in both places.
const char* kSoundTable =
    R"({"Quillan5": 601, "Plendis14": 602, "Quillan21": 603, "Quillan22": 604, "Quillan6": 605,
        "Quillan10": 606, "Quillan12": 607, "General_32": 608})";

// Each helper renders one traced query line for entity 7, the id every run here is attached as.
// Integer answers go through std::to_string, so wp(3) gives "Sim_BConditions_CurrentWayPoint(7) =
// 3".
std::string wp(int v) { return "Sim_BConditions_CurrentWayPoint(7) = " + std::to_string(v); }
std::string agl(int v) { return "Sim_Conditions_GetAGL(7) = " + std::to_string(v); }
// The primary distance is passed as text so that a fractional answer appears exactly as the trace
// prints it, e.g. primary("2000.5").
std::string primary(const std::string& v) { return "Sim_BConditions_DistanceToPrimaryTarget(7) = " + v; }
std::string secondary(int v) { return "Sim_Conditions_GetSecondaryTargetDistance(7) = " + std::to_string(v); }
// The error query names no entity, unlike every other query here.
std::string error(int v) { return "Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(v); }
// A sound command line on entity 7: the third argument defaults to "0" and the last is fixed at 1,
// so played(607) is "Sim_Actions_PlaySound(7, 607, 0, 1)".
std::string played(int id, const char* value = "0") {
  return "Sim_Actions_PlaySound(7, " + std::to_string(id) + ", " + value + ", 1)";
}
// One line per sound the lesson plays, named after the case that expects it. Ids follow
// kSoundTable, so kStageOne is "Plendis14" (602) with third argument "2". Updates are compared
// line for line, so any difference in an argument fails a test.
const std::string kWaypointOne = played(601, "15"), kStageOne = played(602, "2"), kWarning = played(603),
                  kReminder = played(604), kStageTwo = played(605), kStageThree = played(606), kLowPass = played(607),
                  kLowAtSecondary = played(608, "3");

using Variables = std::vector<std::pair<int, float>>;

// Mission variables are module-wide: every test starts from their load value.
class LowLevelInstructor : public ::testing::Test {
 protected:
  // Clearing before and after each test keeps values written by one test, or by another file
  // sharing the module, from reaching the next, since these variables outlive every character.
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  // Mission variables are numbered from 1 up to kMissionVariables inclusive, which is why the loop
  // starts at 1 and uses <=.
  static void clear() {
    for (int i = 1; i <= GenericCharacter::kMissionVariables; ++i) GenericCharacter::setMissionVariable(i, 0.0f);
  }
  static float m(int index) { return GenericCharacter::getMissionVariable(index); }
  // Applies the pairs in order, so a repeated index keeps its last value.
  static void set(const Variables& variables) {
    for (const auto& [index, value] : variables) GenericCharacter::setMissionVariable(index, value);
  }
  // Both targets far unless the test answers otherwise; later answers win.
  static CharacterRun aircraft(std::vector<std::string> answers) {
    // Inserted at the front so that any distance answer the caller supplies comes later and wins,
    // e.g. a 2000 primary distance replaces the 9000 default.
    answers.insert(answers.begin(), {answer("Sim_BConditions_DistanceToPrimaryTarget", 9000),
                                     answer("Sim_Conditions_GetSecondaryTargetDistance", 9000)});
    // The sound table is given here so the reset lookups resolve to 601 through 608.
    return CharacterRun(&runtime::makeBehavior<library::LowLevelBehavior>, answers, kSoundTable);
  }
  // The same waypoint and height from tick `from` to tick `until`.
  static void flyAt(std::vector<std::string>& answers, int from, int until, int waypoint, int height) {
    // Both answers carry error 0, and during(from, until) limits them to those ticks. A one-tick
    // window pushed after a wide one therefore overrides it for that tick only, which the climb
    // and warning tests rely on.
    answers.push_back(answer("Sim_BConditions_CurrentWayPoint", waypoint, 0, during(from, until)));
    answers.push_back(answer("Sim_Conditions_GetAGL", height, 0, during(from, until)));
  }
};

// Only construction runs here, no update: take() returns the attach, the call-interval query, the
// eight sound lookups and the start.
TEST_F(LowLevelInstructor, ResetLooksUpTheEightSoundsInOrderAndTouchesNoVariable) {
  // Non-zero values set before the attach; each must survive reset unchanged.
  const Variables before = {{1, 1.0f}, {2, 7.0f}, {5, 3.0f}, {7, 60.0f}, {8, 1.0f}, {10, 1.0f}};
  set(before);
  CharacterRun run = aircraft({});
  EXPECT_THAT(
      run.take(),
      testing::ElementsAre(
          "> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1", "Sim_Behavior_GetSoundId(\"Quillan5\") = 601",
          "Sim_Behavior_GetSoundId(\"Plendis14\") = 602", "Sim_Behavior_GetSoundId(\"Quillan21\") = 603",
          "Sim_Behavior_GetSoundId(\"Quillan22\") = 604", "Sim_Behavior_GetSoundId(\"Quillan6\") = 605",
          "Sim_Behavior_GetSoundId(\"Quillan10\") = 606", "Sim_Behavior_GetSoundId(\"Quillan12\") = 607",
          "Sim_Behavior_GetSoundId(\"General_32\") = 608", "> start 7"));
  for (const auto& [index, value] : before) EXPECT_EQ(m(index), value) << "mission variable " << index;
}

// One update from the variables given: every host call in order, then the
// variables it leaves. A waypoint range asks the waypoint twice, the second
// time only when the lower bound holds; a conjunction stops at its first
// failing part, so the error is asked only after a distance within range.
TEST_F(LowLevelInstructor, OneUpdateMakesTheCallsOfItsStepsInOrderAndMovesTheCounters) {
  // One update per case. The waypoint and height hold for the whole run, more adds other answers,
  // and before is applied after clearing. calls is the full trace of the update ending in kEnd,
  // and after lists only the variables that are checked.
  struct Case {
    const char* label;
    int waypoint;
    int height;
    std::vector<std::string> more;  // further answers
    Variables before;
    Calls calls;
    Variables after;
  };
  // The primary distance line shown by every case without its own primary answer, coming from the
  // 9000 default.
  const std::string far = primary("9000");
  // Worked readings of the variables. At waypoint 3 and 201 AGL from zero, the update sets 5, 6, 1
  // and 7 to 1 and 2 to 0. At exactly 200, with 7 at 5 and 2 at 10, 7 becomes 6 and 2 stays 10. At
  // 199, with 7 at 50 and 2 at 4, 7 drops to 0 and 2 becomes 5. The secondary distance is asked in
  // the cases at 100 AGL or lower and missing at 101 and above.
  const Case cases[] = {
      {"waypoint 0 on the ground: one waypoint call per range",
       0,
       0,
       {},
       {},
       {wp(0), agl(0), agl(0), wp(0), wp(0), wp(0), far, agl(0), secondary(9000), kEnd},
       {{1, 0.0f}, {2, 0.0f}, {5, 0.0f}, {7, 0.0f}}},
      {"waypoint 6 high: no climb, no high count",
       6,
       300,
       {},
       {{1, 1.0f}},
       {wp(6), wp(6), agl(300), agl(300), wp(6), wp(6), wp(6), wp(6), wp(6), far, agl(300), kEnd},
       {{5, 0.0f}, {6, 0.0f}, {7, 0.0f}}},
      {"waypoint 6 low: the descent still clears the high counter and counts low",
       6,
       150,
       {},
       {{1, 1.0f}, {6, 1.0f}, {7, 30.0f}},
       {wp(6), wp(6), agl(150), agl(150), wp(6), wp(6), wp(6), wp(6), wp(6), far, agl(150), kEnd},
       {{6, 0.0f}, {2, 1.0f}, {7, 0.0f}}},
      {"the first climb above 200, airborne in the same update",
       3,
       201,
       {},
       {},
       {wp(3), wp(3), agl(201), agl(201), agl(201), wp(3), wp(3), wp(3), agl(201), wp(3), wp(3), far, agl(201), kEnd},
       {{5, 1.0f}, {6, 1.0f}, {2, 0.0f}, {1, 1.0f}, {7, 1.0f}}},
      {"AGL exactly 200: neither climb nor descent, but high",
       3,
       200,
       {},
       {{1, 1.0f}, {7, 5.0f}, {2, 10.0f}},
       {wp(3), wp(3), agl(200), agl(200), agl(200), wp(3), wp(3), wp(3), agl(200), wp(3), wp(3), far, agl(200), kEnd},
       {{5, 0.0f}, {6, 0.0f}, {7, 6.0f}, {2, 10.0f}}},
      {"below 200 once airborne: the high flag and counter cleared",
       3,
       199,
       {},
       {{1, 1.0f}, {6, 1.0f}, {7, 50.0f}, {2, 4.0f}},
       {wp(3), wp(3), agl(199), agl(199), agl(199), wp(3), wp(3), wp(3), agl(199), wp(3), wp(3), far, agl(199), kEnd},
       {{6, 0.0f}, {2, 5.0f}, {7, 0.0f}}},
      {"a climb after a descent is counted again",
       3,
       300,
       {},
       {{1, 1.0f}, {5, 3.0f}, {2, 12.0f}},
       {wp(3), wp(3), agl(300), agl(300), agl(300), wp(3), wp(3), wp(3), agl(300), wp(3), wp(3), far, agl(300), kEnd},
       {{5, 4.0f}, {6, 1.0f}, {2, 0.0f}}},
      {"waypoint 1: \"Quillan5\" with 15.0 whatever the height",
       1,
       0,
       {},
       {},
       {wp(1), wp(1), agl(0), agl(0), agl(0), wp(1), kWaypointOne, wp(1), wp(1), agl(0), wp(1), wp(1), far, agl(0),
        secondary(9000), kEnd},
       {{3, 1.0f}}},
      {"the low pass: within 2000.0, no error, 35 AGL",
       0,
       35,
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 2000)},
       {},
       {wp(0), agl(35), agl(35), wp(0), wp(0), wp(0), primary("2000"), error(0), agl(35), kLowPass, agl(35),
        secondary(9000), kEnd},
       {}},
      {"the low pass refused by the error",
       0,
       35,
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 1500, 1)},
       {},
       {wp(0), agl(35), agl(35), wp(0), wp(0), wp(0), primary("1500"), error(1), agl(35), secondary(9000), kEnd},
       {}},
      {"the low pass beyond 2000.0: the error is not asked",
       0,
       35,
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 2000.5)},
       {},
       {wp(0), agl(35), agl(35), wp(0), wp(0), wp(0), primary("2000.5"), agl(35), secondary(9000), kEnd},
       {}},
      {"the low pass at 36 AGL",
       0,
       36,
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 100)},
       {},
       {wp(0), agl(36), agl(36), wp(0), wp(0), wp(0), primary("100"), error(0), agl(36), agl(36), secondary(9000),
        kEnd},
       {}},
      {"low at the secondary target: 100 AGL within 1800, airborne at once",
       0,
       100,
       {answer("Sim_Conditions_GetSecondaryTargetDistance", 1800)},
       {},
       {wp(0), agl(100), agl(100), wp(0), wp(0), wp(0), far, agl(100), secondary(1800), error(0), kLowAtSecondary,
        kEnd},
       {{10, 1.0f}, {1, 1.0f}, {2, 0.0f}}},
      {"the secondary target at 1801",
       0,
       100,
       {answer("Sim_Conditions_GetSecondaryTargetDistance", 1801)},
       {},
       {wp(0), agl(100), agl(100), wp(0), wp(0), wp(0), far, agl(100), secondary(1801), kEnd},
       {{10, 0.0f}}},
      {"the secondary target refused by the error",
       0,
       100,
       {answer("Sim_Conditions_GetSecondaryTargetDistance", 500, 2)},
       {},
       {wp(0), agl(100), agl(100), wp(0), wp(0), wp(0), far, agl(100), secondary(500), error(2), kEnd},
       {{10, 0.0f}}},
      {"the secondary target at 101 AGL",
       0,
       101,
       {answer("Sim_Conditions_GetSecondaryTargetDistance", 500)},
       {},
       {wp(0), agl(101), agl(101), wp(0), wp(0), wp(0), far, agl(101), kEnd},
       {{10, 0.0f}}},
      {"the secondary target once: flag 10 set already",
       0,
       100,
       {answer("Sim_Conditions_GetSecondaryTargetDistance", 500)},
       {{10, 1.0f}},
       {wp(0), agl(100), agl(100), wp(0), wp(0), wp(0), far, agl(100), kEnd},
       {{10, 1.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared again per case because the cases share one fixture instance, and the previous case's
    // after values would otherwise become this case's start.
    clear();
    set(c.before);
    // The case's answers go first and the flight second. They answer different queries, so their
    // order matters only against the far defaults, which aircraft puts before both.
    std::vector<std::string> answers = c.more;
    flyAt(answers, 0, 1000, c.waypoint, c.height);
    // A new run per case attaches afresh, so character variables start over as well.
    CharacterRun run = aircraft(answers);
    // tick() returns the calls of exactly one update, compared as a whole.
    EXPECT_EQ(run.tick(), c.calls);
    for (const auto& [index, value] : c.after) EXPECT_EQ(m(index), value) << "mission variable " << index;
  }
}

// Every tick gets its own waypoint and height. Tick 1 at 300 counts the first climb, and ticks 2
// and 3 stay high and add nothing. Tick 4 at 150 rearms, tick 5 at 200 neither rearms nor counts,
// and tick 6 at 300 counts the second climb.
TEST_F(LowLevelInstructor, AClimbCountsOnlyOnTheRouteAndOnlyAfterADescentBelow200) {
  // (waypoint, AGL) per tick, and the climb count after it.
  struct Tick {
    int waypoint;
    int height;
    float climbs;
  };
  // Waypoints 6 and 0 never count, yet the descent on waypoint 6 still rearms. So the first high
  // tick on waypoint 5 counts the third climb, and 250 on waypoint 1 after a low tick counts the
  // fourth.
  const Tick flight[] = {{3, 300, 1.0f}, {3, 300, 1.0f}, {3, 300, 1.0f}, {3, 150, 1.0f},
                         {3, 200, 1.0f}, {3, 300, 2.0f}, {6, 150, 2.0f}, {6, 300, 2.0f},
                         {0, 300, 2.0f}, {5, 300, 3.0f}, {5, 150, 3.0f}, {1, 250, 4.0f}};
  std::vector<std::string> answers;
  // Ticks are numbered from 1 to match the first update, so during(t, t) puts row t - 1 on update
  // t.
  for (int t = 1; t <= static_cast<int>(std::size(flight)); ++t) {
    flyAt(answers, t, t, flight[t - 1].waypoint, flight[t - 1].height);
  }
  CharacterRun run = aircraft(answers);
  for (const Tick& tick : flight) {
    SCOPED_TRACE("waypoint " + std::to_string(tick.waypoint) + " at " + std::to_string(tick.height));
    run.tick();
    // Checked after every update, not only at the end, so a count made a tick early or late also
    // fails.
    EXPECT_EQ(m(5), tick.climbs);
  }
}

TEST_F(LowLevelInstructor, TheFirstDescentOnlyArmsTheLowCounterWhichThenAdvancesTheStages) {
  struct Case {
    const char* label;
    int climbAt;  // a counted climb on waypoint 3 at this tick; 0 for none
    std::vector<int> stageTicks;
  };
  // Tick 1 at 100 AGL sets the airborne flag after step 2 was skipped: the
  // low counter is 1 after tick 2, 30 after tick 31. A climb sets it back to 0.
  const Case cases[] = {{"low all the way", 0, {31, 81, 131}}, {"a climb at tick 20", 20, {50, 100, 150}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clear();
    std::vector<std::string> answers;
    flyAt(answers, 0, 1000, 0, 100);
    // One tick at waypoint 3 and 300 AGL, overriding the steady answers only at climbAt.
    if (c.climbAt > 0) flyAt(answers, c.climbAt, c.climbAt, 3, 300);
    CharacterRun run = aircraft(answers);
    const std::vector<std::string> stageSounds = {kStageOne, kStageTwo, kStageThree};
    std::vector<int> ticks;
    std::vector<std::string> sounds;
    // 160 updates reach past the last expected stage at 150.
    for (int t = 1; t <= 160; ++t) {
      // Only the lines commands() keeps are scanned, and of those only sound plays are recorded
      // with their tick.
      for (const std::string& call : commands(run.tick())) {
        if (call.starts_with("Sim_Actions_PlaySound")) {
          ticks.push_back(t);
          sounds.push_back(call);
        }
      }
    }
    EXPECT_EQ(ticks, c.stageTicks);
    EXPECT_EQ(sounds, stageSounds);
    // Variable 4 ends at 3 after the third stage sound.
    EXPECT_EQ(m(4), 3.0f);
  }
}

// Waypoints 1 and 2 at 250 AGL for 140 updates: reminders come, and the warning never does.
TEST_F(LowLevelInstructor, HighOnTheFirstTwoLegsRemindsEvery39UpdatesAndNeverWarns) {
  for (const int waypoint : {1, 2}) {
    SCOPED_TRACE("waypoint " + std::to_string(waypoint));
    clear();
    std::vector<std::string> answers;
    flyAt(answers, 0, 1000, waypoint, 250);
    CharacterRun run = aircraft(answers);
    std::vector<int> reminders;
    for (int t = 1; t <= 140; ++t) {
      for (const std::string& call : commands(run.tick())) {
        if (call == kReminder) reminders.push_back(t);
        EXPECT_NE(call, kWarning) << "tick " << t;
      }
    }
    // Set back to 21.0 at each reminder: 60, then 39 updates later each time.
    EXPECT_EQ(reminders, (std::vector<int>{60, 99, 138}));
    // After the reminder at 138 the counter is 21; updates 139 and 140 bring it to 23.
    EXPECT_EQ(m(7), 23.0f);
    // The flag that 125 high updates raise from waypoint 3 never rises here.
    EXPECT_EQ(m(8), 0.0f);
  }
}

TEST_F(LowLevelInstructor, HighFromWaypoint3WarnsAt100RaisesTheFlagAt125AndOnly100ClearsItAgain) {
  // High from tick 1 to 125, below 200 at tick 126, high again from 127.
  std::vector<std::string> answers;
  flyAt(answers, 0, 1000, 3, 250);
  // Pushed after the steady answer, so 150 AGL wins for tick 126 alone.
  flyAt(answers, 126, 126, 3, 150);
  CharacterRun run = aircraft(answers);
  std::vector<int> warnings;
  for (int t = 1; t <= 230; ++t) {
    const Calls calls = commands(run.tick());
    // A warning update is one whose only action is the warning, followed by kEnd.
    if (calls == Calls{kWarning, kEnd}) warnings.push_back(t);
    // Flag 8 is still clear one update before 125 and is set on update 125.
    if (t == 124) {
      EXPECT_EQ(m(8), 0.0f);
    }
    if (t == 125) {
      EXPECT_EQ(m(8), 1.0f);
    }
    if (t == 126) {
      EXPECT_EQ(m(7), 0.0f);
      EXPECT_EQ(m(8), 1.0f);  // the descent clears the counter, not the flag
    }
    // Flag 8 stays up while high from 127 and drops on update 226. That is the same update that
    // gives the second warning, the 100th since the counter restarted at 127.
    if (t == 225) {
      EXPECT_EQ(m(8), 1.0f);
    }
    if (t == 226) {
      EXPECT_EQ(m(8), 0.0f);
    }
  }
  EXPECT_EQ(warnings, (std::vector<int>{100, 226}));
  // Two climbs: tick 1, and tick 127 after the descent at 126.
  EXPECT_EQ(m(5), 2.0f);
}

// Tick 1 answers 1500 with error 1, so the low pass waits. Tick 2 answers 1500 without error and
// plays it, setting character variable 1, and tick 3 plays nothing.
TEST_F(LowLevelInstructor, AnErrorPostponesTheLowPassToTheNextUpdateWithoutError) {
  std::vector<std::string> answers;
  flyAt(answers, 0, 1000, 0, 30);
  answers.push_back(answer("Sim_BConditions_DistanceToPrimaryTarget", 1500));
  // Pushed after the general 1500 answer so that it wins on tick 1 only.
  answers.push_back(answer("Sim_BConditions_DistanceToPrimaryTarget", 1500, 1, during(1, 1)));
  CharacterRun run = aircraft(answers);
  EXPECT_EQ(commands(run.tick()), Calls{kEnd});
  EXPECT_EQ(commands(run.tick()), (Calls{kLowPass, kEnd}));
  EXPECT_EQ(run.character().getCharacterVariable(1), 1.0f);
  EXPECT_EQ(commands(run.tick()), Calls{kEnd});
}

// At waypoint 1, 30 AGL, primary 1500 and secondary 1000, the first update plays all three
// once-only sounds in this order, and the second update plays none.
TEST_F(LowLevelInstructor, TheLowPassComesOncePerAttachTheOtherOnceSoundsOncePerModuleLoad) {
  std::vector<std::string> answers;
  flyAt(answers, 0, 1000, 1, 30);
  answers.push_back(answer("Sim_BConditions_DistanceToPrimaryTarget", 1500));
  answers.push_back(answer("Sim_Conditions_GetSecondaryTargetDistance", 1000));
  CharacterRun run = aircraft(answers);
  EXPECT_EQ(commands(run.tick()), (Calls{kWaypointOne, kLowPass, kLowAtSecondary, kEnd}));
  EXPECT_EQ(commands(run.tick()), Calls{kEnd});
  // A second attach clears the character variables, never the mission's.
  run.host().attach(librarytest::kId, &run.character());
  // After the new attach only the low pass returns, since its mark lives in character variable 1,
  // while mission variables 3 and 10 keep the other two silent.
  EXPECT_EQ(commands(run.tick()), (Calls{kLowPass, kEnd}));
  EXPECT_EQ(m(3), 1.0f);
  EXPECT_EQ(m(10), 1.0f);
}

}  // namespace
}  // namespace low_level_test
