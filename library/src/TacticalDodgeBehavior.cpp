/*
 * Sets up the stage-4 formation lesson for the shared laterFlightStep chain, resetting with
 * Sub_AG_Blue_2Behavior. Of the three lessons using that chain, only Dodge sets afterBriefing to 2
 * and afterHold to 4 together.
 */
#include "library/TacticalDodgeBehavior.h"

#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

namespace {
constexpr FormationLesson kDodge{
    .stage = 4.0f,
    .sounds = {{"MultiForm15", 3.0}, {"MultiForm16", 10.0}},
    .wrongFormationText = "YOU ARE IN DODGE FORMATION. THIS IS WRONG FORMATION !!!",
    .afterBriefing = 2,
    .afterHold = 4,
};
}  // namespace

TacticalDodgeBehavior::TacticalDodgeBehavior(GenericCharacter* owner)
    : FormationLessonBehavior(owner, kClassName, kDodge) {}

void TacticalDodgeBehavior::reset() { resetLesson<Sub_AG_Blue_2Behavior>(); }

std::int32_t TacticalDodgeBehavior::step(std::int32_t n) { return laterFlightStep(n); }

}  // namespace library
