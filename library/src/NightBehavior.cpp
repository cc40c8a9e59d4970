#include "library/NightBehavior.h"

namespace library {

namespace {
constexpr int kGearUpMessageGiven = 1;  // the owner's character variable
constexpr int kLessonPhase = 1;         // mission variable: 1.0 climb phase open, 2.0 climb message given
}  // namespace

void NightBehavior::reset() { soundId = hostApi.Sim_Behavior_GetSoundId("Dunmoral3"); }

std::int32_t NightBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // up, with the gear raised, once per attach
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 100 && owner->getCharacterVariable(kGearUpMessageGiven) == 0.0f &&
          hostApi.Sim_Conditions_IsGearDown(id()) == 0) {
        hostApi.Sim_Actions_PlaySound(id(), soundId, 10.0, 1);
        owner->setCharacterVariable(kGearUpMessageGiven, 1.0f);
      }
      return 2;
    case 2:  // the climb
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 150 && GenericCharacter::getMissionVariable(kLessonPhase) == 1.0f) {
        hostApi.Sim_Actions_PlaySound(id(), soundId, 4.0, 1);
        GenericCharacter::setMissionVariable(kLessonPhase, 2.0f);
        return 3;
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
