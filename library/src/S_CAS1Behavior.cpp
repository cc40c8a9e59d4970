/*
 * Runs a close air support list for one aircraft. Each step returns the next step, and the
 * hand-overs end the pass. A weapon-committed flag is kept in the owner's character variable, so
 * it lasts across passes. Choosing a weapon sets it to 1, and a launch or a destroyed target
 * clears it to 0. The weapon steps 8 to 11 all fall through, so more than one weapon can be chosen
 * in a pass. Only the guided-missile step and the gun step check the flag. reset prepares the four
 * sub-behavior members that step uses.
 */
#include "library/S_CAS1Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"

namespace library {

void S_CAS1Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t S_CAS1Behavior::step(std::int32_t n) {
  // Both helpers go through the owner, so the flag set in one pass is what later passes read.
  auto weaponFlag = [this] { return owner->getCharacterVariable(kCharVarWeaponCommitted); };
  auto setWeaponFlag = [this](float value) { owner->setCharacterVariable(kCharVarWeaponCommitted, value); };
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the flight manager acts on the pending command
      if (kBuildSwitch) return runInline(priorityMan, 3);
      return 3;
    case 3:  // threat close, while the ground target is 5000 or more away
      // Example: with a threat at 5000 and the ground target at 3000, the attack goes on. With the
      // ground target at 6000, the aircraft locks on the threat and the dogfight behavior takes
      // over.
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 5500) &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) >= 5000.0f)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
        handOver(dogfight);
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 4;
    case 4:
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) <= 27000.0f) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      }
      return 5;
    case 5:  // primary done: the secondary target
      // The secondary is locked only once the primary is destroyed and the secondary is alive and
      // within 27000.
      if (withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= 27000) &&
          withNoError(hostApi.Sim_Conditions_IsSecondaryTargetAlive(id()) == 1) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
      }
      return 6;
    case 6:  // a failed range query counts as near here
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 5 &&
          orError(hostApi.Sim_BConditions_TargetRange(id()) < 27000.0f)) {
        hostApi.Sim_BActions_NextGroundTarget(id());
      }
      return 7;
    case 7:
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        hostApi.Sim_BActions_NextGroundTarget(id());
        // A new target starts with no weapon committed, so the guided-missile and gun steps can
        // choose again.
        setWeaponFlag(0.0f);
      }
      return 8;
    case 8:  // anti-radar missile
      if (hostApi.Sim_Conditions_GetNumberOfHARMMissiles(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 22500.0f)) {
        hostApi.Sim_BActions_NextAGMissile(id(), 0, 0, 0);
        hostApi.Sim_BActions_LevelRelease(id());
        setWeaponFlag(1.0f);
      }
      return 9;
    case 9:  // guided missile, not against buildings
      if (hostApi.Sim_Conditions_GetNumberOfMavrikMissiles(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f) && weaponFlag() == 0.0f &&
          hostApi.Sim_Conditions_IsTargetType(id(), "Building") == 0) {
        hostApi.Sim_Actions_ChangeToMavrik(id(), 1, 0, 45);
        hostApi.Sim_BActions_LevelRelease(id());
        setWeaponFlag(1.0f);
      }
      return 10;
    case 10:  // laser-guided bomb
      if (hostApi.Sim_Conditions_GetNumberOfLGBBombs(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) {
        hostApi.Sim_Actions_ChangeToLGB(id(), 1, 0, 30);
        hostApi.Sim_BActions_DiveBomb(id());
        setWeaponFlag(1.0f);
      }
      return 11;
    case 11:  // general-purpose bombs
      if (hostApi.Sim_Conditions_GetNumberOfGPBombs(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) {
        hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
        hostApi.Sim_BActions_DiveBomb(id());
        setWeaponFlag(1.0f);
      }
      return 12;
    case 12:  // nothing committed: guns
      // Guns are used only when no weapon was committed in this pass or left committed from an
      // earlier one, and the target is within 12000.
      if (weaponFlag() == 0.0f && withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 12000.0f)) {
        hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
        hostApi.Sim_Actions_Strafe(id());
      }
      return 13;
    case 13:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 27000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
        // Clearing the flag after a launch lets the next pass choose a weapon again.
        setWeaponFlag(0.0f);
      }
      return 14;
    case 14:  // SAM closing: break
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18500) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        handOver(brakeSam);
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 15;
    case 15:  // air-to-air missile closing: countermeasures
      // Countermeasures start at 10000 here, while the SAM check above uses 18500.
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 10000) &&
          hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 16;
    case 16:
      if (kBuildSwitch) {
        hostApi.Sim_BActions_Navigate(id());
        hostApi.Sim_BActions_NextAGMissile(id(), 0, 0, 0);
      }
      return 17;
    case 17:
      // Control goes back to the root only when kBuildSwitch is set.
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
