#include "library/DrownBehavior.h"

namespace library {

namespace {
// Mission variables of the lesson.
constexpr int kDronesDown = 1;
constexpr int kDroneMode = 2;  // 0.0 hold position, 1.0 formation, 2.0 navigate
constexpr int kSoundPhase = 9;
float variable(int index) { return GenericCharacter::getMissionVariable(index); }
}  // namespace

void DrownBehavior::reset() { missileWarning_ = hostApi.Sim_Behavior_GetSoundId("Istrane10"); }

std::int32_t DrownBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // slow: fly straight
      if (!(hostApi.Sim_BConditions_Velocity(id()) > 50.0f)) hostApi.Sim_BActions_Straight(id());
      return 2;
    case 2:  // near the primary target once all drones are down (a value the lesson never sets)
      if (withNoError(!(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) > 5000.0f)) &&
          variable(kDronesDown) == 10.0f) {
        hostApi.Sim_BActions_HoldPosition(id());
      }
      return 3;
    case 3:
      if (variable(kDroneMode) == 0.0f) hostApi.Sim_BActions_HoldPosition(id());
      return 4;
    case 4:  // the host's wedge
      if (variable(kDroneMode) == 1.0f) hostApi.Sim_Actions_SetFormationType(id(), 3, 1);
      return 5;
    case 5:  // the first missile launched while the warning is armed
      if (variable(kSoundPhase) == 1.0f && hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_Actions_PlaySound(id(), missileWarning_, 0.0, 1);
        GenericCharacter::setMissionVariable(kSoundPhase, 0.0f);
      }
      return 6;
    case 6:
      if (variable(kDroneMode) == 2.0f) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
