#include "library/IstranesoundsBehavior.h"

namespace library {

namespace {
constexpr int kKillWeapon = 3;  // 0.0 none yet, 1.0 gun, 2.0 another weapon
constexpr int kSoundPhase = 9;  // 3.0 once the briefing is over
float variable(int index) { return GenericCharacter::getMissionVariable(index); }
}  // namespace

void IstranesoundsBehavior::reset() {
  radarLock_ = hostApi.Sim_Behavior_GetSoundId("Istrane6");
  afterLock_ = hostApi.Sim_Behavior_GetSoundId("Istrane7");
}

std::int32_t IstranesoundsBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the first radar lock after the briefing
      if (variable(kSoundPhase) == 3.0f && hostApi.Sim_Conditions_IsPlayerRadarLocked(id()) == 1) {
        hostApi.Sim_Actions_PlaySound(id(), radarLock_, 0.0, 1);
        GenericCharacter::setMissionVariable(kSoundPhase, 1.0f);
        hostApi.Sim_Actions_PlaySound(id(), afterLock_, 42.0, 1);
        GenericCharacter::setMissionVariable(kSoundPhase, 1.0f);
      }
      return 2;
    case 2:  // the first kill, by the gun
      if (variable(kKillWeapon) == 0.0f && gunSelected() && targetDestroyed()) {
        GenericCharacter::setMissionVariable(kKillWeapon, 1.0f);
      }
      return 3;
    case 3:  // the first kill, by anything else
      if (variable(kKillWeapon) == 0.0f && !gunSelected() && targetDestroyed()) {
        GenericCharacter::setMissionVariable(kKillWeapon, 2.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
