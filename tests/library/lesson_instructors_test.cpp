// The lesson behaviours of the drone lesson (DrownBehavior on the drones,
// IstranesoundsBehavior on the player) and of the touchdown lesson
// (LandingBehavior): what they ask, say and record in the variables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/DrownBehavior.h"
#include "library/IstranesoundsBehavior.h"
#include "library/LandingBehavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using runtime::GenericCharacter;

// Mission variables start each test at 0.0 and are left so.
struct Lesson : ::testing::Test {
  // Clearing in both SetUp and TearDown matters because mission variables are static on
  // GenericCharacter and outlive each CharacterRun; variables 1 to 10 cover every index these
  // tests read or write.
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    for (int i = 1; i <= 10; ++i) GenericCharacter::setMissionVariable(i, 0.0f);
  }
  static float m(int index) { return GenericCharacter::getMissionVariable(index); }
  static void setM(int index, float value) { GenericCharacter::setMissionVariable(index, value); }
};

// Builds the trace line of a PlaySound command. A delay of 0 is written "0" and any other delay is
// cut to an int, so sound(419, 16) gives "Sim_Actions_PlaySound(7, 419, 16, 1)" rather than
// std::to_string's "16.000000".
std::string sound(int id, double delay) {
  return "Sim_Actions_PlaySound(7, " + std::to_string(id) + ", " + (delay == 0 ? "0" : std::to_string(int(delay))) +
         ", 1)";
}

// --- DrownBehavior -------------------------------------------------------

const char* kDrownSounds = R"({"Istrane10": 310})";

// Each call makes a fresh host and a character whose library behaviour is DrownBehavior, with
// Istrane10 resolving to sound id 310.
CharacterRun drone(const std::vector<std::string>& answers) {
  return CharacterRun(&runtime::makeBehavior<library::DrownBehavior>, answers, kDrownSounds);
}

using DroneLesson = Lesson;

// The distance answer of 9000 is above 5000, so the near-target branch of the next test stays out
// of these command lists.
TEST_F(DroneLesson, FliesStraightOnlyWhenNotAboveFiftyAndHoldsOrFormsUpByTheMode) {
  struct Case {
    double velocity;
    float mode;
    std::vector<std::string> commands;
  };
  // Velocity 50.0 adds Straight before the mode command while 50.5 does not; mode 0 holds, 1 sets
  // formation 3, 2 navigates, and 3 gives only the end of the cycle.
  const Case cases[] = {
      {50.0, 0.0f, {"Sim_BActions_Straight(7)", "Sim_BActions_HoldPosition(7)", kEnd}},
      {50.5, 0.0f, {"Sim_BActions_HoldPosition(7)", kEnd}},
      {50.5, 1.0f, {"Sim_Actions_SetFormationType(7, 3, 1)", kEnd}},
      {50.5, 2.0f, {"Sim_BActions_Navigate(7)", kEnd}},
      {50.5, 3.0f, {kEnd}},
  };
  // SCOPED_TRACE tags any failure with the case, since all cases share one test body.
  for (const Case& c : cases) {
    SCOPED_TRACE("velocity " + std::to_string(c.velocity) + ", mode " + std::to_string(c.mode));
    CharacterRun run = drone({answer("Sim_BConditions_Velocity", c.velocity),
                              answer("Sim_BConditions_DistanceToPrimaryTarget", 9000)});
    // The mode goes in after the run is built (attached at time 0) but before the first tick, so
    // the first update already reads it.
    setM(2, c.mode);
    EXPECT_EQ(commands(run.tick()), c.commands);
  }
}

TEST_F(DroneLesson, HoldsNearThePrimaryTargetOnlyWithoutErrorAndAtTheNeverSetTen) {
  // Velocity 300 keeps Straight out and mode 3 adds no mode command, so any HoldPosition here can
  // only come from the near-target branch.
  CharacterRun run = drone({answer("Sim_BConditions_Velocity", 300), answer("Sim_BConditions_DistanceToPrimaryTarget", 5000)});
  setM(2, 3.0f);
  // Not above 5000: the error is asked, then mission variable 1 is read.
  EXPECT_EQ(run.tick(), (Calls{"Sim_BConditions_Velocity(7) = 300", "Sim_BConditions_DistanceToPrimaryTarget(7) = 5000",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0", kEnd}));
  // With variable 1 still at 0.0 the first tick commanded nothing; at 10.0 the same answers now
  // give HoldPosition.
  setM(1, 10.0f);
  EXPECT_THAT(commands(run.tick()), testing::ElementsAre("Sim_BActions_HoldPosition(7)", kEnd));
}

// Mission variables are shared by every character, so one drone's write is what the next drone
// reads.
TEST_F(DroneLesson, TheFirstDroneToReportALaunchWarnsOnceAndDisarmsTheWarning) {
  const std::vector<std::string> answers = {answer("Sim_BConditions_Velocity", 300),
                                            answer("Sim_BConditions_DistanceToPrimaryTarget", 9000),
                                            answer("Sim_Conditions_IsAAMissileLaunched", 1)};
  // Mode 3 keeps the mode commands out, leaving the warning sound as the only command to check.
  setM(2, 3.0f);
  setM(9, 1.0f);
  {
    // The inner scope destroys the first run, its host and character, before the second is built;
    // variable 9 survives because it is module-wide.
    CharacterRun first = drone(answers);
    EXPECT_THAT(commands(first.tick()), testing::ElementsAre(sound(310, 0), kEnd));
  }
  // The first drone both played 310 and moved variable 9 from 1.0 to 0.0.
  EXPECT_EQ(m(9), 0.0f);
  // Seeing 0.0 in variable 9, the second drone plays nothing although its answers match the
  // first's.
  CharacterRun second = drone(answers);  // updates after the first, in the same second
  EXPECT_THAT(commands(second.tick()), testing::ElementsAre(kEnd));
}

// --- IstranesoundsBehavior -----------------------------------------------

const char* kPlayerSounds = R"({"Istrane6": 306, "Istrane7": 307})";

// The player character uses IstranesoundsBehavior, with Istrane6 and Istrane7 resolving to 306 and
// 307.
CharacterRun player(const std::vector<std::string>& answers) {
  return CharacterRun(&runtime::makeBehavior<library::IstranesoundsBehavior>, answers, kPlayerSounds);
}

using DronePlayer = Lesson;

TEST_F(DronePlayer, TheRadarLockAfterTheBriefingPlaysBothMessagesOnce) {
  CharacterRun run = player({answer("Sim_Conditions_IsPlayerRadarLocked", 1)});
  EXPECT_THAT(commands(run.tick()), testing::ElementsAre(kEnd));  // briefing not over: 0.0
  // Variable 9 at 3.0 opens the lock messages: 306 at once and 307 with a delay of 42, after which
  // variable 9 is 1.0, so the third tick plays nothing.
  setM(9, 3.0f);
  EXPECT_THAT(commands(run.tick()), testing::ElementsAre(sound(306, 0), sound(307, 42), kEnd));
  EXPECT_EQ(m(9), 1.0f);
  EXPECT_THAT(commands(run.tick()), testing::ElementsAre(kEnd));
}

TEST_F(DronePlayer, TheFirstKillFixesTheWeaponForGood) {
  struct Case {
    int gun;  // the host's answer for "GunBullet"
    float weapon;
  };
  // A gun answer of exactly 1 records weapon 1.0; both 0 and 2 record 2.0.
  for (const Case& c : {Case{1, 1.0f}, Case{0, 2.0f}, Case{2, 2.0f}}) {
    SCOPED_TRACE("gun answer " + std::to_string(c.gun));
    // Every case writes variable 3, and the fixture clears only around the whole test, so each
    // case clears again itself.
    clear();
    // The weapon answer applies only to the args [7, "GunBullet"]. The target reads 0 at first and
    // 1 from second 2 to 9, since the later answer wins. Tick n ends at second n, so the kill is
    // seen at the second tick.
    CharacterRun run = player({answer("Sim_Conditions_IsCurrentWeaponType", c.gun, 0, R"("args": [7, "GunBullet"])"),
                               answer("Sim_BConditions_PrimaryTargetDestroyed", 0),
                               answer("Sim_BConditions_PrimaryTargetDestroyed", 1, 0, during(2, 9))});
    run.tick();
    EXPECT_EQ(m(3), 0.0f);
    run.tick();
    EXPECT_EQ(m(3), c.weapon);
    // A later kill with the other weapon changes nothing, and nothing is asked of it.
    const Calls later = run.tick();
    EXPECT_EQ(m(3), c.weapon);
    // later is the raw tick and not filtered by commands(), so equality with {kEnd} proves that no
    // query at all was made.
    EXPECT_EQ(later, (Calls{kEnd}));
  }
}

// --- LandingBehavior -----------------------------------------------------

const char* kLandingSounds =
    R"({"Vantor3621": 421, "Vantor3624": 424, "Vantor3619": 419, "Vantor3620": 420, "Vantor3618": 418,
        "Vantor3612": 412, "Vantor3627": 427, "Vantor3623": 423, "Vantor3628": 428, "Vantor3629": 429,
        "Vantor3630": 430})";

// The aircraft in the air, fast, high, gear down, flaps out and brake on,
// unless the test answers otherwise (later answers win).
std::vector<std::string> flying(std::vector<std::string> more = {}) {
  // Defaults of a normal approach; Velocity 300 and AGL 3000 keep every low, slow and stop branch
  // out.
  std::vector<std::string> answers = {
      answer("Sim_BConditions_Velocity", 300),       answer("Sim_BConditions_EntityAltitude", 3000),
      answer("Sim_Conditions_GetAGL", 3000),         answer("Sim_Conditions_IsGearDown", 1),
      answer("Sim_Conditions_AreFlapsExtended", 1),  answer("Sim_Conditions_IsSpeedBrakeOn", 1),
      answer("Sim_BConditions_DamageValue", 0)};
  // The test's answers come after the defaults, so for the same call they win.
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

// c() reads a character variable, which belongs to this run's character, unlike the module-wide
// mission variables of m().
struct Landing : Lesson {
  CharacterRun make(const std::vector<std::string>& more) {
    return CharacterRun(&runtime::makeBehavior<library::LandingBehavior>, flying(more), kLandingSounds);
  }
  static float c(CharacterRun& run, int index) { return run.character().getCharacterVariable(index); }
};

// take() right after construction returns the attach and reset trace, so these lookups come before
// any tick; ElementsAre also checks their order.
TEST_F(Landing, ReadsTheElevenSoundsAtReset) {
  CharacterRun run = make({});
  std::vector<std::string> lookups;
  for (const std::string& line : run.take()) {
    if (line.starts_with("Sim_Behavior_GetSoundId")) lookups.push_back(line.substr(line.find('"')));
  }
  EXPECT_THAT(lookups, testing::ElementsAre("\"Vantor3621\") = 421", "\"Vantor3624\") = 424", "\"Vantor3619\") = 419",
                                            "\"Vantor3620\") = 420", "\"Vantor3618\") = 418", "\"Vantor3612\") = 412",
                                            "\"Vantor3627\") = 427", "\"Vantor3623\") = 423", "\"Vantor3628\") = 428",
                                            "\"Vantor3629\") = 429", "\"Vantor3630\") = 430"));
}

// Ticks 1 and 2 at 260 count 1 and 2, tick 3 at 260.5 resets to 0, and ticks 4 to 6 count 1, 2, 3;
// the third counted update plays 424 and sets character variable 4 and mission variable 6.
TEST_F(Landing, CountsSlowUpdatesAtTwoHundredAndSixtyAndResetsTheCountAbove) {
  CharacterRun run = make({answer("Sim_BConditions_Velocity", 260), answer("Sim_BConditions_Velocity", 260.5, 0, during(3, 3))});
  run.tick();
  run.tick();
  EXPECT_EQ(c(run, 1), 2.0f);
  run.tick();  // 260.5: counted anew
  EXPECT_EQ(c(run, 1), 0.0f);
  run.tick();
  run.tick();
  const Calls third = run.tick();  // the third slow update in a row
  EXPECT_THAT(commands(third), testing::Contains(sound(424, 0)));
  EXPECT_EQ(c(run, 4), 1.0f);
  EXPECT_EQ(m(6), 1.0f);
}

TEST_F(Landing, TheSlowApproachMessageNeedsTheGearNotFoundUpAtTheThirdUpdate) {
  for (const float gearUpStop : {0.0f, 1.0f}) {
    SCOPED_TRACE("M3 " + std::to_string(gearUpStop));
    clear();
    CharacterRun run = make({answer("Sim_BConditions_Velocity", 100)});
    // Mission variable 3 at 1.0 holds the 424 message back for all five ticks, while the count of
    // slow updates goes on.
    setM(3, gearUpStop);
    std::size_t messages = 0;
    for (int t = 0; t < 5; ++t) {
      const Calls calls = run.tick();
      // Counts rather than tests for presence, so a message repeated in later ticks would also
      // fail the case.
      messages += static_cast<std::size_t>(std::count(calls.begin(), calls.end(), sound(424, 0)));
    }
    EXPECT_EQ(messages, gearUpStop == 0.0f ? 1u : 0u);
    EXPECT_EQ(c(run, 1), 5.0f);  // it counts on past 3.0
  }
}

// Altitude and velocity move by 0.5 across the limits, and the gear answer comes from flying() (1)
// or is 2, so only an answer of exactly 0 counts as up.
TEST_F(Landing, TheGearUpWarningNeedsAllFourConditions) {
  struct Case {
    const char* label;
    std::vector<std::string> answers;
    bool warned;
  };
  const Case cases[] = {
      {"low, slow, gear up", {answer("Sim_BConditions_EntityAltitude", 1000), answer("Sim_BConditions_Velocity", 200), answer("Sim_Conditions_IsGearDown", 0)}, true},
      {"above 1000", {answer("Sim_BConditions_EntityAltitude", 1000.5), answer("Sim_BConditions_Velocity", 200), answer("Sim_Conditions_IsGearDown", 0)}, false},
      {"above 200", {answer("Sim_BConditions_EntityAltitude", 1000), answer("Sim_BConditions_Velocity", 200.5), answer("Sim_Conditions_IsGearDown", 0)}, false},
      {"gear down", {answer("Sim_BConditions_EntityAltitude", 1000), answer("Sim_BConditions_Velocity", 200)}, false},
      {"gear answer 2", {answer("Sim_BConditions_EntityAltitude", 1000), answer("Sim_BConditions_Velocity", 200), answer("Sim_Conditions_IsGearDown", 2)}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // Each case needs clean variables because a warning sets variable 5 and the cases share the
    // test.
    clear();
    CharacterRun run = make(k.answers);
    const Calls first = commands(run.tick());
    EXPECT_EQ(std::count(first.begin(), first.end(), sound(421, 0)), k.warned ? 1 : 0);
    // Character variable 5 records that the warning was given.
    EXPECT_EQ(c(run, 5), k.warned ? 1.0f : 0.0f);
    const Calls second = commands(run.tick());  // once only
    EXPECT_EQ(std::count(second.begin(), second.end(), sound(421, 0)), 0);
  }
}

// flying() answers gear down from the start, so the first tick already sees it.
TEST_F(Landing, TheGearFirstSeenDownGivesTheThreeMessagesInOneUpdate) {
  CharacterRun run = make({});
  // 419 (delay 16), 420 (delay 40) and 418 (delay 4) must come one after another, then character
  // variable 3 blocks a repeat.
  EXPECT_TRUE(containsRun(commands(run.tick()), {sound(419, 16), sound(420, 40), sound(418, 4)}));
  EXPECT_EQ(c(run, 3), 1.0f);
  EXPECT_FALSE(containsRun(commands(run.tick()), {sound(419, 16)}));
}

TEST_F(Landing, TheFirstStopPassesUndamagedAndFailsFromDamageFive) {
  struct Case {
    double damage;
    int agl;
    bool passed;
    bool failed;
  };
  // Only AGL 10 counts as a stop here; at 11 neither outcome comes within three ticks whatever the
  // damage, and 4.9 passes where 5.0 fails.
  const Case cases[] = {{4.9, 10, true, false}, {5.0, 10, false, true}, {4.9, 11, false, false}, {5.0, 11, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE("damage " + std::to_string(k.damage) + ", AGL " + std::to_string(k.agl));
    clear();
    CharacterRun run = make({answer("Sim_BConditions_Velocity", 10), answer("Sim_Conditions_GetAGL", k.agl),
                             answer("Sim_BConditions_DamageValue", k.damage)});
    Calls all;
    // Gathers three ticks of commands so an outcome that comes late is still counted exactly once.
    for (int t = 0; t < 3; ++t) all = all + commands(run.tick());
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("Sim_Script_TmissionPassed(7)")), k.passed ? 1 : 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("Sim_Script_TmissionFailed(7)")), k.failed ? 1 : 0);
    if (k.passed) {
      // Sound 412 with delay 1 must come immediately before the pass, and 429 with delay 2
      // immediately before the failure.
      EXPECT_TRUE(containsRun(all, {sound(412, 1), "Sim_Script_TmissionPassed(7)"}));
    }
    if (k.failed) {
      EXPECT_TRUE(containsRun(all, {sound(429, 2), "Sim_Script_TmissionFailed(7)"}));
    }
  }
}

TEST_F(Landing, ALateFailureIsFollowedByThePassAtAnUndamagedStop) {
  // AGL 100 holds for two seconds; from second 3 the answers give velocity 10 and AGL 5, a stop.
  CharacterRun run = make({answer("Sim_Conditions_GetAGL", 100), answer("Sim_BConditions_Velocity", 10, 0, during(3, 9)),
                           answer("Sim_Conditions_GetAGL", 5, 0, during(3, 9))});
  setM(10, 1.0f);  // event 2: too late, and the first gate not passed
  const Calls late = commands(run.tick());
  // The late event plays 428, then 429 with delay 4, then fails the mission, and moves variable 10
  // from 1.0 to 2.0.
  EXPECT_TRUE(containsRun(late, {sound(428, 0), sound(429, 4), "Sim_Script_TmissionFailed(7)"}));
  EXPECT_EQ(m(10), 2.0f);
  run.tick();
  // The third tick, at second 3, sees the undamaged stop and passes even after the earlier
  // failure.
  const Calls stop = commands(run.tick());
  EXPECT_THAT(stop, testing::Contains("Sim_Script_TmissionPassed(7)"));
}

TEST_F(Landing, AStopWithGearUpFlapsInAndNoBrakeRecordsAllThreeInOneUpdate) {
  CharacterRun run = make({answer("Sim_BConditions_Velocity", 10), answer("Sim_Conditions_GetAGL", 10),
                           answer("Sim_Conditions_IsGearDown", 0), answer("Sim_Conditions_AreFlapsExtended", 0),
                           answer("Sim_Conditions_IsSpeedBrakeOn", 0)});
  // One tick at the stop sets mission variables 3, 4 and 5 together, one per missing item.
  run.tick();
  EXPECT_EQ(m(3), 1.0f);
  EXPECT_EQ(m(4), 1.0f);
  EXPECT_EQ(m(5), 1.0f);
}

TEST_F(Landing, ShortFinalTouchdownAndTooFastFollowTheEventsFlags) {
  // AGL 150 for ticks 1 and 2, then 10 from second 3, the touchdown.
  CharacterRun run = make({answer("Sim_Conditions_GetAGL", 150), answer("Sim_Conditions_GetAGL", 10, 0, during(3, 9))});
  setM(1, 1.0f);  // event 4: too fast
  setM(8, 1.0f);  // event 1: the first gate
  // The first tick plays 427 and 430 and moves variable 9 to 1.0 and variable 1 from 1.0 to 2.0.
  const Calls first = commands(run.tick());
  EXPECT_THAT(first, testing::Contains(sound(427, 0)));
  EXPECT_THAT(first, testing::Contains(sound(430, 0)));
  EXPECT_EQ(m(9), 1.0f);
  EXPECT_EQ(m(1), 2.0f);
  run.tick();
  // The third tick at AGL 10 plays 423 with delay 2 and moves variable 9 on to 2.0.
  const Calls down = commands(run.tick());
  EXPECT_THAT(down, testing::Contains(sound(423, 2)));
  EXPECT_EQ(m(9), 2.0f);
}

}  // namespace
