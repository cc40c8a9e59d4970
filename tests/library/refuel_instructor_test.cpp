// The refuelling lesson's instructor: the four stage steps of mission
// variable 1 at and beside their bounds, the flight steps, and the hand-over
// to the air attack once the primary target is down.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/AttackAirTargetBehavior.h"
#include "library/Inst_Air_refuelBehavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using runtime::GenericCharacter;

// Sound names with the ids the fake hands back for Sim_Behavior_GetSoundId; 205 is the id the
// stage-zero message plays with, as in the call trace below.
const char* kSounds = R"({"Wembric7": 207, "Lathmire5": 205})";

// The error value is what the following Sim_Conditions_GetLastBehaviorApiError query returns; the
// cases show that any nonzero error blocks the stage step, even at an in-range distance.
std::string tanker(int distance, int error = 0) {
  return answer("Sim_Conditions_GetNearestTankerDistance", distance, error, R"("args": [7, 1])");
}
std::string refuelling(bool on) { return answer("Sim_Conditions_IsMemberRefueling", on ? 1 : 0, 0, R"("args": [7, 1])"); }

// Answers are consumed in the order the behavior asks its questions, so the list must follow that
// order.
CharacterRun instructor(std::vector<std::string> answers) {
  return CharacterRun(&runtime::makeBehavior<library::Inst_Air_refuelBehavior>, answers, kSounds);
}

// Mission variable 1 holds the stage and is shared static state, so it is zeroed on both sides of
// each test to keep one test's stage out of the next.
struct RefuelInstructor : ::testing::Test {
  void SetUp() override { GenericCharacter::setMissionVariable(1, 0.0f); }
  void TearDown() override { GenericCharacter::setMissionVariable(1, 0.0f); }
};

TEST_F(RefuelInstructor, MovesTheStageOneStepAtItsBoundsAndNotBeside) {
  struct Case {
    float stage;
    int distance;
    int error;
    bool refuelling;
    float after;
    bool sounds;  // the stage's message plays
  };
  // The cases set each bound against its neighbour: stage 0 needs distance 70 or less, no error
  // and refuelling; stage 1 needs 500 or less and not refuelling; stage 2 needs 60 or less and
  // refuelling; stage 3 needs only not refuelling, at any distance; stage 4 never moves.
  const Case cases[] = {
      {0.0f, 70, 0, true, 1.0f, true},   {0.0f, 71, 0, true, 0.0f, false},  {0.0f, 70, 1, true, 0.0f, false},
      {0.0f, 70, 0, false, 0.0f, false}, {1.0f, 500, 0, false, 2.0f, false}, {1.0f, 501, 0, false, 1.0f, false},
      {1.0f, 500, 1, false, 1.0f, false}, {1.0f, 500, 0, true, 1.0f, false}, {2.0f, 60, 0, true, 3.0f, false},
      {2.0f, 61, 0, true, 2.0f, false},  {2.0f, 60, 0, false, 2.0f, false}, {3.0f, 99999, 0, false, 4.0f, true},
      {3.0f, 10, 0, true, 3.0f, false},  {4.0f, 10, 0, true, 4.0f, false},  {4.0f, 10, 0, false, 4.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", distance " + std::to_string(c.distance) + ", error " +
                 std::to_string(c.error) + (c.refuelling ? ", refuelling" : ""));
    GenericCharacter::setMissionVariable(1, c.stage);
    // A fresh run per case, because its answers are used up by a single tick.
    CharacterRun run = instructor({tanker(c.distance, c.error), refuelling(c.refuelling)});
    const Calls calls = commands(run.tick());
    EXPECT_EQ(GenericCharacter::getMissionVariable(1), c.after);
    // Only the presence of a PlaySound call is checked here, not its sound id.
    const bool played = std::find_if(calls.begin(), calls.end(), [](const std::string& s) {
                          return s.starts_with("Sim_Actions_PlaySound");
                        }) != calls.end();
    EXPECT_EQ(played, c.sounds);
  }
}

TEST_F(RefuelInstructor, AsksWhatEachStepNeedsInOrderAndEndsTheCycle) {
  CharacterRun run = instructor({tanker(70), refuelling(true)});
  // The three flight checks come before the stage step, and the wingman check comes after it, with
  // CloseFormation ending the cycle.
  EXPECT_EQ(run.tick(), (Calls{"Sim_BConditions_FlightStageCondition(7) = 0", "Sim_BConditions_WingmanOnGround(7) = 0",
                               "Sim_BConditions_PrimaryTargetDestroyed(7) = 0",
                               // step 5: the first hook-up
                               "Sim_Conditions_GetNearestTankerDistance(7, 1) = 70",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0", "Sim_Conditions_IsMemberRefueling(7, 1) = 1",
                               "Sim_Actions_PlaySound(7, 205, 0, 1)", "Sim_BConditions_WingmanDistroyed(7) = 0",
                               "Sim_BActions_CloseFormation(7)", kEnd}));
}

TEST_F(RefuelInstructor, GoesHomeAtStageSevenOrWithTheWingmanDownAndStillRunsTheStages) {
  for (const std::string& home : {answer("Sim_BConditions_FlightStageCondition", 7),
                                  answer("Sim_BConditions_WingmanOnGround", 1)}) {
    SCOPED_TRACE(home);
    GenericCharacter::setMissionVariable(1, 0.0f);
    // The wingman-destroyed answer of 1 keeps CloseFormation out, so GoHome and the stage sound
    // are the only actions left.
    CharacterRun run = instructor({home, tanker(10), refuelling(true), answer("Sim_BConditions_WingmanDistroyed", 1)});
    EXPECT_EQ(commands(run.tick()), (Calls{"Sim_BActions_GoHome(7)", "Sim_Actions_PlaySound(7, 205, 0, 1)", kEnd}));
    // The stage still moves from 0 to 1 even though the flight is going home.
    EXPECT_EQ(GenericCharacter::getMissionVariable(1), 1.0f);
  }
}

TEST_F(RefuelInstructor, TheTargetDownLocksOnThePlayerAndHandsOverUntilResumed) {
  CharacterRun run = instructor({answer("Sim_BConditions_PrimaryTargetDestroyed", 1)});
  EXPECT_EQ(commands(run.tick()), (Calls{"Sim_Actions_LockOnPlayer(7)", kEnd}));
  // Once the target is down, the attack behavior is installed as the delegate of the top behavior.
  EXPECT_EQ(nameOf(run.top().getDelegate()), "AttackAirTargetBehavior");
  // The attack runs as the delegate: no instructor step asks anything.
  const Calls forwarded = run.tick();
  EXPECT_THAT(forwarded, testing::Not(testing::Contains("Sim_BConditions_FlightStageCondition(7) = 0")));
  // Resuming clears the delegate, which gives control back to the instructor's own steps.
  run.top().resume();
  EXPECT_EQ(run.top().getDelegate(), nullptr);
}

TEST_F(RefuelInstructor, ResetFindsTheOwnersAttackOrMakesOneAndReadsItsTwoSounds) {
  CharacterRun run = instructor({});
  std::vector<std::string> sounds;
  // take() returns the calls made while the run was built, and that is where the reset reads both
  // sounds, in table order.
  for (const std::string& line : run.take()) {
    if (line.starts_with("Sim_Behavior_GetSoundId")) sounds.push_back(line);
  }
  EXPECT_THAT(sounds, testing::ElementsAre("Sim_Behavior_GetSoundId(\"Wembric7\") = 207",
                                           "Sim_Behavior_GetSoundId(\"Lathmire5\") = 205"));
  // After the reset, the character owns an attack behavior, whether it was found there or made
  // new.
  EXPECT_NE(run.character().findBehavior("AttackAirTargetBehavior"), nullptr);
}

}  // namespace
