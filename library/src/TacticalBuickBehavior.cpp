/*
 * Sets up the stage-2 formation lesson with one sound and its own wrong-formation text, and runs
 * the shared laterFlightStep chain. Unlike Corvette and Dodge, it resets with S_CAS2Behavior and
 * sets afterBriefing to kStateEnded.
 */
#include "library/TacticalBuickBehavior.h"

#include "library/S_CAS2Behavior.h"

namespace library {

namespace {
constexpr FormationLesson kBuick{
    .stage = 2.0f,
    .sounds = {{"MultiForm07", 5.0}},
    .wrongFormationText = "YOU ARE IN BUICK FRMATION. THIS IS WRONG FORMATION !!!",
    .afterBriefing = kStateEnded,
    .afterHold = 4,
};
}  // namespace

TacticalBuickBehavior::TacticalBuickBehavior(GenericCharacter* owner)
    : FormationLessonBehavior(owner, kClassName, kBuick) {}

void TacticalBuickBehavior::reset() { resetLesson<S_CAS2Behavior>(); }

std::int32_t TacticalBuickBehavior::step(std::int32_t n) { return laterFlightStep(n); }

}  // namespace library
