// The instructors of the surface-attack lesson (TroskelBehavior) and of the
// take-off lesson (TakeOffBehavior): the stages they move and the lines they say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/TakeOffBehavior.h"
#include "library/TroskelBehavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using runtime::GenericCharacter;

// Only mission variables 1 and 2 are cleared, the two these instructors read and write.
struct Lessons : ::testing::Test {
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    GenericCharacter::setMissionVariable(1, 0.0f);
    GenericCharacter::setMissionVariable(2, 0.0f);
  }
  static float m(int index) { return GenericCharacter::getMissionVariable(index); }
};

const char* kTroskelSounds =
    R"({"Ambrel2": 202, "Ambrel3": 203, "Ambrel4": 204, "Ambrel5": 205, "Ambrel6": 206, "Ambrel7": 207,
        "Ambrel8": 208, "Ambrel9": 209})";
// Unlike sound() in the drone lessons, the delay is an int and is always written as a number.
std::string line(int id, int delay) {
  return "Sim_Actions_PlaySound(7, " + std::to_string(id) + ", " + std::to_string(delay) + ", 1)";
}

// Answers every stage condition with 1; the weapon answer holds only for the args [7, "Bomb"], so
// any other weapon query gets no match.
std::vector<std::string> allConditions(int agl) {
  return {answer("Sim_Conditions_GetAGL", agl), answer("Sim_Conditions_IsAnyTargetInPlayerRadar", 1),
          answer("Sim_Conditions_IsMAPCurrentRadarMode", 1), answer("Sim_Conditions_IsPlayerRadarLocked", 1),
          answer("Sim_Conditions_IsCurrentWeaponType", 1, 0, R"("args": [7, "Bomb"])")};
}

// With every condition true, one update walks all four stages, leaving variable 1 at 1.0 and
// variable 2 at 4.0, and the next update says nothing.
TEST_F(Lessons, TroskelAllFourStagesInOneUpdateSayTheEightLinesInOrder) {
  CharacterRun run(&runtime::makeBehavior<library::TroskelBehavior>, allConditions(50), kTroskelSounds);
  EXPECT_EQ(commands(run.tick()), (Calls{line(202, 5), line(203, 40), line(204, 3), line(205, 3), line(206, 15),
                                         line(207, 35), line(208, 4), line(209, 18), kEnd}));
  EXPECT_EQ(m(1), 1.0f);
  EXPECT_EQ(m(2), 4.0f);
  EXPECT_EQ(commands(run.tick()), (Calls{kEnd}));
}

TEST_F(Lessons, TroskelBelowFiftyOrAlreadyStartedNothingAdvances) {
  {
    // AGL 49 is one below the 50 the previous test accepts, and variable 2 stays 0.0.
    CharacterRun run(&runtime::makeBehavior<library::TroskelBehavior>, allConditions(49), kTroskelSounds);
    EXPECT_EQ(commands(run.tick()), (Calls{kEnd}));
    EXPECT_EQ(m(2), 0.0f);
  }
  // Variable 1 at 1.0 keeps the lesson from starting again even with all conditions met.
  GenericCharacter::setMissionVariable(1, 1.0f);
  CharacterRun run(&runtime::makeBehavior<library::TroskelBehavior>, allConditions(50), kTroskelSounds);
  EXPECT_EQ(commands(run.tick()), (Calls{kEnd}));
  EXPECT_EQ(m(2), 0.0f);
}

TEST_F(Lessons, TroskelAStageTakenOutOfOrderWaitsForItsTurnAndMustStillHold) {
  // Locked and bomb from the start; ground map only from 3 s; the lock lost from 4 s.
  CharacterRun run(&runtime::makeBehavior<library::TroskelBehavior>,
                   {answer("Sim_Conditions_GetAGL", 60), answer("Sim_Conditions_IsAnyTargetInPlayerRadar", 1),
                    answer("Sim_Conditions_IsMAPCurrentRadarMode", 1, 0, during(3, 99)),
                    answer("Sim_Conditions_IsPlayerRadarLocked", 1), answer("Sim_Conditions_IsPlayerRadarLocked", 0, 0, during(3, 99)),
                    answer("Sim_Conditions_IsCurrentWeaponType", 1, 0, R"("args": [7, "Bomb"])")},
                   kTroskelSounds);
  // The map and lock-loss answers both start at second 3: ticks 1 and 2 stay at stage 1, tick 3
  // reaches 2 and tick 4 stays there.
  run.tick();
  EXPECT_EQ(m(2), 1.0f);  // the opening only: no ground-map mode yet
  run.tick();
  EXPECT_EQ(m(2), 1.0f);
  run.tick();
  EXPECT_EQ(m(2), 2.0f);  // ground map now; the lock is gone
  run.tick();
  EXPECT_EQ(m(2), 2.0f);
}

const char* kTakeOffSounds = R"({"Rinsolt9": 309})";

TEST_F(Lessons, TakeOffStagesByHeightAndGearOneStepPerUpdate) {
  struct Case {
    const char* label;
    int agl;
    int gearDown;
    float before;
    float after;
  };
  // AGL 10 leaves the ground where 9 does not; from 1.0 gear up at AGL 100 gives 2.0; from 0.0
  // only one step is taken; 3.0 and 2.0 are left as they are.
  const Case cases[] = {
      {"9 on the ground", 9, 1, 0, 0},       {"10 off the ground", 10, 1, 0, 1},  {"100 with gear down", 100, 1, 1, 1},
      {"100 with gear up", 100, 0, 1, 2},    {"100 from 0.0: only to 1.0", 100, 0, 0, 1},
      {"a stage written elsewhere (3.0)", 100, 0, 3, 3}, {"2.0 stays", 5, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clear();
    GenericCharacter::setMissionVariable(2, 1.0f);  // the speed message given already
    // Variable 1 holds the stage; it is written after clear() and before the run, so the first
    // tick starts from it.
    GenericCharacter::setMissionVariable(1, c.before);
    CharacterRun run(&runtime::makeBehavior<library::TakeOffBehavior>,
                     {answer("Sim_Conditions_GetAGL", c.agl), answer("Sim_Conditions_IsGearDown", c.gearDown)},
                     kTakeOffSounds);
    run.tick();
    EXPECT_EQ(m(1), c.after);
  }
}

TEST_F(Lessons, TakeOffTheSpeedMessageOnceAboveSixtyWhileNotSilenced) {
  struct Case {
    double velocity;
    float message;  // mission variable 2 before
    bool plays;
  };
  // 60.0 stays silent and 60.5 plays, but only when variable 2 is 0.0; 1.0 and 2.0 both silence
  // it.
  for (const Case& c : {Case{60.0, 0, false}, Case{60.5, 0, true}, Case{60.5, 1, false}, Case{90, 2, false}}) {
    SCOPED_TRACE("velocity " + std::to_string(c.velocity) + ", variable 2 " + std::to_string(c.message));
    clear();
    GenericCharacter::setMissionVariable(2, c.message);
    CharacterRun run(&runtime::makeBehavior<library::TakeOffBehavior>, {answer("Sim_BConditions_Velocity", c.velocity)},
                     kTakeOffSounds);
    const Calls first = commands(run.tick());
    EXPECT_EQ(first, c.plays ? (Calls{"Sim_Script_TplayMessage(309)", kEnd}) : (Calls{kEnd}));
    EXPECT_EQ(commands(run.tick()), (Calls{kEnd}));  // once only
  }
}

TEST_F(Lessons, TakeOffAsksNoSpeedOnceTheMessageIsSilenced) {
  GenericCharacter::setMissionVariable(2, 1.0f);
  CharacterRun run(&runtime::makeBehavior<library::TakeOffBehavior>, {answer("Sim_Conditions_GetAGL", 5)}, kTakeOffSounds);
  // Silenced, the tick holds no velocity query at all, only two AGL queries before the end of the
  // cycle.
  EXPECT_EQ(run.tick(), (Calls{"Sim_Conditions_GetAGL(7) = 5", "Sim_Conditions_GetAGL(7) = 5", kEnd}));
}

}  // namespace
