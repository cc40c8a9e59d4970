// The SAM-suppression lesson's watch on the player: which check state it
// moves to which result, by height above ground and SAM launches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/Sead_TrainingBehavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;

struct SeadCase {
  float state;    // mission variable 1 before the tick
  int agl;        // height above ground
  bool launched;  // the host reports a SAM launch
  float after;    // mission variable 1 after the tick
};

TEST(SeadTraining, MovesAnArmedCheckToItsResultAndNothingElse) {
  const SeadCase cases[] = {
      // low-flight check armed: 150 and above too high, 100 and below low, between nothing
      {1.0f, 150, false, 2.0f},
      {1.0f, 149, false, 1.0f},
      {1.0f, 101, false, 1.0f},
      {1.0f, 100, false, 3.0f},
      {1.0f, 0, false, 3.0f},
      // a launch counts only while the missile check is armed
      {1.0f, 120, true, 1.0f},
      {4.0f, 120, true, 5.0f},
      {4.0f, 120, false, 4.0f},
      {4.0f, 200, false, 4.0f},
      {4.0f, 50, false, 4.0f},
      // no check armed: nothing changes, whatever the height or launch
      {0.0f, 200, true, 0.0f},
      {0.0f, 50, true, 0.0f},
      {2.0f, 50, true, 2.0f},
      {3.0f, 200, true, 3.0f},
      {5.0f, 50, true, 5.0f},
      {6.0f, 200, true, 6.0f},
  };
  for (const SeadCase& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + ", AGL " + std::to_string(c.agl) +
                 (c.launched ? ", launched" : ""));
    CharacterRun run(&runtime::makeBehavior<library::Sead_TrainingBehavior>,
                     {answer("Sim_Conditions_GetAGL", c.agl), answer("Sim_Conditions_IsSAMLaunched", c.launched)});
    runtime::GenericCharacter::setMissionVariable(1, c.state);
    run.tick();
    EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), c.after);
  }
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
}

TEST(SeadTraining, AsksTheHeightTwiceAndTheLaunchOnlyWhileTheMissileCheckIsArmed) {
  CharacterRun run(&runtime::makeBehavior<library::Sead_TrainingBehavior>, {answer("Sim_Conditions_GetAGL", 120)});
  runtime::GenericCharacter::setMissionVariable(1, 1.0f);
  EXPECT_EQ(run.tick(), (Calls{"Sim_Conditions_GetAGL(7) = 120", "Sim_Conditions_GetAGL(7) = 120", kEnd}));
  runtime::GenericCharacter::setMissionVariable(1, 4.0f);
  EXPECT_EQ(run.tick(), (Calls{"Sim_Conditions_GetAGL(7) = 120", "Sim_Conditions_IsSAMLaunched(7) = 0",
                               "Sim_Conditions_GetAGL(7) = 120", kEnd}));
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
}

TEST(SeadTraining, ALaunchIsOnlyTheAnswerOne) {
  CharacterRun run(&runtime::makeBehavior<library::Sead_TrainingBehavior>,
                   {answer("Sim_Conditions_GetAGL", 120), answer("Sim_Conditions_IsSAMLaunched", 2)});
  runtime::GenericCharacter::setMissionVariable(1, 4.0f);
  run.tick();
  EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 4.0f);
  runtime::GenericCharacter::setMissionVariable(1, 0.0f);
}

}  // namespace
