/*
 * Runs the close air fight: weapon choice by range, launch in the zone and countermeasures against
 * a launched missile. It then gives control back to the root once the target is down, or else
 * manoeuvres.
 */
#include "library/AttackAirTargetBehavior.h"

namespace library {

void AttackAirTargetBehavior::reset() {}

std::int32_t AttackAirTargetBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      if (hostApi.Sim_BConditions_LineOfSight(id()) == 0) hostApi.Sim_Actions_DropFuelTanks(id());
      return 2;
    case 2:  // beyond gun range: a missile
      // At exactly 2000 neither the missile (above) nor the gun (below) is chosen. The missile
      // also needs weapons left.
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 2000.0f) &&
          hostApi.Sim_BConditions_WeaponCount(id()) > 0) {
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      }
      return 3;
    case 3:
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 2000.0f)) hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
      return 4;
    case 4:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1) hostApi.Sim_BActions_LaunchWeapon(id());
      return 5;
    case 5:
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 6;
    case 6:  // target down: control back to the top
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        // Control goes to the root of the chain and the cycle ends.
        giveBackToRoot();
        return kStateEnded;
      }
      return 7;
    case 7:  // speed first
      if (hostApi.Sim_BConditions_Velocity(id()) < 200.0f) {
        hostApi.Sim_BActions_Straight(id());
        return kStateEnded;
      }
      return 8;
    case 8:  // locked target close at a high aspect angle
      // All three tests must hold, asked in this order. A later query is made only if the earlier
      // ones held, and the angle and the range count only with no error reported.
      if (withNoError(hostApi.Sim_BConditions_TargetAspectAngle(id()) > 160.0f) &&
          hostApi.Sim_BConditions_TargetLocked(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 1800.0f)) {
        hostApi.Sim_BActions_TailClear(id());
        return kStateEnded;
      }
      return 9;
    case 9:
      // Reached only when no step above ended the cycle, so the dogfight chase is what runs by
      // default.
      if (kBuildSwitch) hostApi.Sim_BActions_DogChase(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
