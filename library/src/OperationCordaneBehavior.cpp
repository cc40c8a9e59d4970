#include "library/OperationCordaneBehavior.h"

#include "library/AttackAirTargetBehavior.h"

namespace library {

void OperationCordaneBehavior::reset() {
  // One filed already (by an earlier attach or another behaviour) is used as it is, not reset again.
  findOrCreate<AttackAirTargetBehavior>(attackAirTarget);
  warningSound = hostApi.Sim_Behavior_GetSoundId("Cordane2");
}

std::int32_t OperationCordaneBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // locked by the player while the threat is still far: run
      if (withNoError(threatDistance() >= kRunAwayFrom) && hostApi.Sim_Conditions_IsPlayerRadarLocked(id()) == 1) {
        GenericCharacter::setMissionVariable(kEscaped, 1.0f);
        hostApi.Sim_Actions_LockOnAirThreat(id());
        hostApi.Sim_BActions_RunAway(id());
      }
      return 2;
    case 2:  // the first escape of the mission is announced once, from the fighter that made it
      if (GenericCharacter::getMissionVariable(kEscaped) == 1.0f &&
          GenericCharacter::getMissionVariable(kWarned) == 0.0f) {
        hostApi.Sim_Actions_PlaySound(id(), warningSound, 2.0, 1);
        GenericCharacter::setMissionVariable(kWarned, 1.0f);
        return kStateEnded;
      }
      return 3;
    case 3:  // a threat that has come close: attack it
      if (withNoError(threatDistance() <= kAttackWithin)) {
        hostApi.Sim_BActions_NextAirTarget(id());
        return handOver(attackAirTarget);
      }
      return 4;
    case 4:
      hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
