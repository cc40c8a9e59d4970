#include "library/SubWingmanAttackAABehavior.h"

#include "library/wingman_command.h"

namespace library {

void SubWingmanAttackAABehavior::reset() {
  wing7Sound = hostApi.Sim_Behavior_GetSoundId("Wing7");
}

std::int32_t SubWingmanAttackAABehavior::acknowledge(std::int32_t command, std::int32_t next) {
  if (hostApi.Sim_BConditions_LastWingmanCommand(id()) == command) {
    hostApi.Sim_Actions_ResetWingmanCommand(id());
    giveBackToRoot();
  }
  return next;
}

// Giving control back does not stop the pass: the attack steps still run,
// and with the parent link gone this behaviour ends the cycle itself.
std::int32_t SubWingmanAttackAABehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // target down: report, back to the top, and on
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        sound(wing7Sound);
        hostApi.Sim_BActions_ResponseVal(id());
        giveBackToRoot();
      }
      return 2;
    case 2:
      return acknowledge(kWingmanDefendMe, 3);
    case 3:
      return acknowledge(kWingmanGoHome, 4);
    case 4:
      return acknowledge(kWingmanAttackTarget, 5);
    case 5:
      return acknowledge(kWingmanPursueTarget, 6);
    case 6:
      return acknowledge(kWingmanTacticalFormation, 7);
    case 7:
      return acknowledge(kWingmanCloseFormation, 8);
    case 8:  // out of sight
      if (hostApi.Sim_BConditions_LineOfSight(id()) == 0) hostApi.Sim_Actions_DropFuelTanks(id());
      return 9;
    case 9:  // chase, always
      hostApi.Sim_BActions_DogChase(id());
      return 10;
    case 10:  // beyond gun range with the weapon used up: the next missile
      if (withNoError(range() > 2000.0f) && hostApi.Sim_BConditions_WeaponCount(id()) == 0) {
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      }
      return 11;
    case 11:  // gun range
      if (withNoError(!(range() > 2000.0f))) hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
      return 12;
    case 12:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1) hostApi.Sim_BActions_LaunchWeapon(id());
      return 13;
    case 13:  // after a miss, now and then: countermeasures
      if (hostApi.Sim_BConditions_Random(id()) > 25.0f && hostApi.Sim_BConditions_TargetMissed(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
