#include "library/TakeOffBehavior.h"

namespace library {

namespace {
constexpr int kLessonStage = 1;    // 1.0 off the ground, 2.0 climbing with the gear up
constexpr int kSpeedMessage = 2;   // 0.0 until the taxi-speed message is given
float m(int index) { return GenericCharacter::getMissionVariable(index); }
}  // namespace

void TakeOffBehavior::reset() { soundId = hostApi.Sim_Behavior_GetSoundId("Rinsolt9"); }

std::int32_t TakeOffBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // climbing with the gear up
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 100 && m(kLessonStage) == 1.0f &&
          hostApi.Sim_Conditions_IsGearDown(id()) == 0) {
        GenericCharacter::setMissionVariable(kLessonStage, 2.0f);
        return kStateEnded;
      }
      return 2;
    case 2:  // off the ground
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 10 && m(kLessonStage) == 0.0f) {
        GenericCharacter::setMissionVariable(kLessonStage, 1.0f);
      }
      return 3;
    case 3:  // taxiing too fast
      if (m(kSpeedMessage) == 0.0f && hostApi.Sim_BConditions_Velocity(id()) > 60.0f) {
        hostApi.Sim_Script_TplayMessage(soundId);
        GenericCharacter::setMissionVariable(kSpeedMessage, 1.0f);
        return 4;
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
