// The night lesson's instructor: the gear-up message once per attach, the
// climb message once the lesson's phase is open, both in one update when due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/NightBehavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using runtime::GenericCharacter;

// One row of the table: the host's answers for height and gear, the two variables set before the
// update, and the commands and variable values expected after it.
struct NightCase {
  const char* label;
  int agl;
  int gearDown;
  float flag;   // the owner's character variable 1 before the update
  float phase;  // mission variable 1 before the update
  Calls commands;
  float flagAfter;
  float phaseAfter;
};

// The 303 in both commands is the id the run's sound table below gives its one sound, so a
// different table changes these expected lines too.
const std::string kGearUpMessage = "Sim_Actions_PlaySound(7, 303, 10, 1)";
const std::string kClimbMessage = "Sim_Actions_PlaySound(7, 303, 4, 1)";

// The rows show the rules. The gear-up message needs a height of at least 100, a gear answer of
// exactly 0 and flag 0, and it sets the flag to 1. The climb message needs at least 150 and phase
// exactly 1, and it moves the phase to 2.
TEST(NightInstructor, TheTwoMessagesByHeightGearFlagAndPhase) {
  const NightCase cases[] = {
      {"99, gear up", 99, 0, 0, 0, {kEnd}, 0, 0},
      {"100, gear up", 100, 0, 0, 0, {kGearUpMessage, kEnd}, 1, 0},
      {"100, gear down", 100, 1, 0, 0, {kEnd}, 0, 0},
      {"100, gear answer 2", 100, 2, 0, 0, {kEnd}, 0, 0},
      {"100, message given", 100, 0, 1, 0, {kEnd}, 1, 0},
      {"149, phase open", 149, 1, 0, 1, {kEnd}, 0, 1},
      {"150, phase open", 150, 1, 0, 1, {kClimbMessage, kEnd}, 0, 2},
      {"150, phase closed", 150, 1, 0, 0, {kEnd}, 0, 0},
      {"150, phase done", 150, 1, 0, 2, {kEnd}, 0, 2},
      {"150, gear up, phase open: both", 150, 0, 0, 1, {kGearUpMessage, kClimbMessage, kEnd}, 1, 2},
  };
  for (const NightCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row gets a fresh run, so the character variable starts from the row's own value.
    CharacterRun run(&runtime::makeBehavior<library::NightBehavior>,
                     {answer("Sim_Conditions_GetAGL", c.agl), answer("Sim_Conditions_IsGearDown", c.gearDown)},
                     R"({"Dunmoral3": 303})");
    run.character().setCharacterVariable(1, c.flag);
    // Mission variables are static on GenericCharacter and outlive the run, so each row sets the
    // phase itself.
    GenericCharacter::setMissionVariable(1, c.phase);
    EXPECT_EQ(commands(run.tick()), c.commands);
    EXPECT_EQ(run.character().getCharacterVariable(1), c.flagAfter);
    EXPECT_EQ(GenericCharacter::getMissionVariable(1), c.phaseAfter);
  }
  // Clears the shared phase so tests run after this one start from 0.
  GenericCharacter::setMissionVariable(1, 0.0f);
}

TEST(NightInstructor, AsksTheHeightAnewInEachStep) {
  CharacterRun run(&runtime::makeBehavior<library::NightBehavior>, {answer("Sim_Conditions_GetAGL", 120)},
                   R"({"Dunmoral3": 303})");
  // At 120 with the gear up, the gear-up step speaks and the climb step asks the height again
  // instead of reusing the first answer; below 150 it does nothing more.
  EXPECT_EQ(run.tick(), (Calls{"Sim_Conditions_GetAGL(7) = 120", "Sim_Conditions_IsGearDown(7) = 0", kGearUpMessage,
                               "Sim_Conditions_GetAGL(7) = 120", kEnd}));
}

}  // namespace
