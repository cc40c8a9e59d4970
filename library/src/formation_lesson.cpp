#include "library/formation_lesson.h"

namespace library {

void FormationLessonBehavior::brief() {
  for (std::size_t i = 0; i < lesson.sounds.size(); ++i) {
    hostApi.Sim_Actions_PlaySound(id(), soundIds[i], lesson.sounds[i].delay, 1);
  }
  GenericCharacter::setMissionVariable(kStageVariable, lesson.stage);
}

std::int32_t FormationLessonBehavior::laterFlightStep(std::int32_t n) {
  const float previous = lesson.stage - 1.0f;
  switch (n) {
    case 1:  // the player has come over from the previous flight: brief him
      if (stage() == previous && playerFlies()) {
        brief();
        return lesson.afterBriefing;
      }
      return 2;
    case 2:  // the player leads this flight: its wingmen follow their list
      if (stage() == lesson.stage && position() > 1 && playerLeads()) return handOver(sub);
      return 3;
    case 3:  // a computer-flown leader holds while the flight holds
      if (holding() && position() == 1 && playerDoesNotFly()) {
        holdPosition();
        return lesson.afterHold;
      }
      return 4;
    case 4:
      if (holding() && position() > 1 && playerDoesNotFly()) keepWedge();
      return 5;
    case 5:
      if (playerDoesNotFly()) navigate();
      return 6;
    case 6:  // the player flies this flight out of turn
      if (stage() != previous && stage() != lesson.stage && playerFlies()) {
        hostApi.Sim_Script_TdisplayText(id(), lesson.wrongFormationText);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
