#include "library/TacticalAustinBehavior.h"

#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

namespace {
// Austin's list is its own: it takes only the stage and the sounds from here.
constexpr FormationLesson kAustin{
    .stage = 1.0f,
    .sounds = {{"MultiForm01", 6.0}, {"MultiForm02", 21.0}, {"MultiForm03", 36.0}},
};
}  // namespace

TacticalAustinBehavior::TacticalAustinBehavior(GenericCharacter* owner)
    : FormationLessonBehavior(owner, kClassName, kAustin) {}

void TacticalAustinBehavior::reset() { resetLesson<Sub_AG_Blue_2Behavior>(); }

std::int32_t TacticalAustinBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the lesson starts with the player in this flight
      if (stage() == 0.0f && playerFlies()) brief();
      return 2;
    case 2:
      if (playerFlies()) {
        phrase("@");
        return kStateEnded;
      }
      return 3;
    case 3:  // the player leads this flight: its wingmen follow their list
      if (stage() == lesson.stage && position() > 1 && playerLeads()) return handOver(sub);
      return 4;
    case 4:  // a computer-flown leader holds while the flight holds
      if (holding() && position() == 1 && playerDoesNotFly()) {
        holdPosition();
        return kStateEnded;
      }
      return 5;
    case 5:
      if (holding() && position() > 1) {
        keepWedge();
        return kStateEnded;
      }
      return 6;
    case 6:
      if (playerDoesNotFly()) navigate();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
