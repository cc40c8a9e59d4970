/*
 * Sets up the stage-3 formation lesson with two sounds and resets with Sub_AG_Blue_2Behavior. It
 * shares laterFlightStep with Buick and Dodge, and differs from Dodge in stage, sounds, text and
 * an afterHold of kStateEnded instead of 4.
 */
#include "library/TacticalCorvetteBehavior.h"

#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

namespace {
constexpr FormationLesson kCorvette{
    .stage = 3.0f,
    .sounds = {{"MultiForm10", 3.0}, {"MultiForm11", 10.0}},
    .wrongFormationText = "YOU ARE IN CORVETTE FORMATION. THIS IS WRONG FORMATION !!!",
    .afterBriefing = 2,
    .afterHold = kStateEnded,
};
}  // namespace

TacticalCorvetteBehavior::TacticalCorvetteBehavior(GenericCharacter* owner)
    : FormationLessonBehavior(owner, kClassName, kCorvette) {}

void TacticalCorvetteBehavior::reset() { resetLesson<Sub_AG_Blue_2Behavior>(); }

std::int32_t TacticalCorvetteBehavior::step(std::int32_t n) { return laterFlightStep(n); }

}  // namespace library
