#include "library/Sead_TrainingBehavior.h"

namespace library {

std::int32_t Sead_TrainingBehavior::step(std::int32_t n) {
  const auto state = [] { return GenericCharacter::getMissionVariable(kCheckState); };
  switch (n) {
    case 1:  // too high while the low-flight check is armed
      if (agl() >= 150 && state() == kLowCheckArmed) GenericCharacter::setMissionVariable(kCheckState, kTooHigh);
      return 2;
    case 2:  // a SAM launched while the missile check is armed
      if (state() == kLaunchCheckArmed && hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        GenericCharacter::setMissionVariable(kCheckState, kLaunched);
      }
      return 3;
    case 3:  // low while the low-flight check is still armed
      if (agl() <= 100 && state() == kLowCheckArmed) GenericCharacter::setMissionVariable(kCheckState, kLow);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
