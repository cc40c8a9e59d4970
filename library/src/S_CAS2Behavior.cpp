/*
 * Runs the wingman's close air support list. When the leader is player-controlled, it runs the
 * wingman-command behavior inline. A fresh primary or secondary lock skips straight to the weapon
 * steps. The weapon steps stop at the first weapon that fits and jump to the launch check, so at
 * most one weapon is chosen per pass. The weapon-committed flag is kept in the owner's character
 * variable and is cleared only when a target is destroyed. The SAM break runs inline, and the pass
 * goes on to the formation steps unless that break ended it.
 */
#include "library/S_CAS2Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void S_CAS2Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t S_CAS2Behavior::step(std::int32_t n) {
  auto weaponFlag = [this] { return owner->getCharacterVariable(kCharVarWeaponCommitted); };
  auto setWeaponFlag = [this](float value) { owner->setCharacterVariable(kCharVarWeaponCommitted, value); };
  auto formation = [this] { return owner->getCharacterVariable(kCharVarFormation); };
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the flight manager acts on the pending command
      if (kBuildSwitch) return runInline(priorityMan, 3);
      return 3;
    case 3:  // the player leads: obey the wingman commands
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 4);
      return 4;
    case 4:  // threat close: lock on it and engage
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 5500)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
        handOver(dogfight);
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 5;
    case 5:  // a target locked afresh skips the target changes
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) <= 22000.0f) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        // Jumping to 9 skips step 7. Right after locking a primary within 22000, step 7 could
        // otherwise swap it at once for the next ground target.
        return 9;
      }
      return 6;
    case 6:  // primary done: the secondary target
      if (withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= 22000) &&
          withNoError(hostApi.Sim_Conditions_IsSecondaryTargetAlive(id()) == 1) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
        return 9;
      }
      return 7;
    case 7:  // a failed range query counts as near here
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 5 &&
          orError(hostApi.Sim_BConditions_TargetRange(id()) < 22000.0f)) {
        hostApi.Sim_BActions_NextGroundTarget(id());
      }
      return 8;
    case 8:
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        hostApi.Sim_BActions_NextGroundTarget(id());
        setWeaponFlag(0.0f);
      }
      return 9;
    // 9 to 12: the first weapon that fits is committed; the pass goes on at the launch zone.
    case 9:  // anti-radar missile
      if (hostApi.Sim_Conditions_GetNumberOfHARMMissiles(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 20000.0f)) {
        hostApi.Sim_Actions_ChangeToHARM(id(), 1, 1, 45);
        hostApi.Sim_BActions_LevelRelease(id());
        setWeaponFlag(1.0f);
        // Returning 14 skips the other weapon steps, so only this weapon is selected in this pass.
        return 14;
      }
      return 10;
    case 10:  // guided missile, not against buildings
      // Unlike the weapon-committed check in step 13, this step ignores the flag, so a committed
      // weapon can be replaced on a later pass.
      if (hostApi.Sim_Conditions_GetNumberOfMavrikMissiles(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f) &&
          hostApi.Sim_Conditions_IsTargetType(id(), "Building") == 0) {
        hostApi.Sim_Actions_ChangeToMavrik(id(), 1, 0, 45);
        setWeaponFlag(1.0f);
        hostApi.Sim_BActions_LevelRelease(id());
        return 14;
      }
      return 11;
    case 11:  // laser-guided bomb
      if (hostApi.Sim_Conditions_GetNumberOfLGBBombs(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) {
        hostApi.Sim_Actions_ChangeToLGB(id(), 1, 0, 30);
        hostApi.Sim_BActions_DiveBomb(id());
        setWeaponFlag(1.0f);
        return 14;
      }
      return 12;
    case 12:  // general-purpose bombs
      if (hostApi.Sim_Conditions_GetNumberOfGPBombs(id()) >= 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) {
        hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
        hostApi.Sim_BActions_DiveBomb(id());
        setWeaponFlag(1.0f);
        return 14;
      }
      return 13;
    case 13:  // nothing committed and nothing left: guns
      // The gun also needs no air-to-ground weapons left. Once the gun is committed, the flag
      // stays 1 until step 8 sees the target destroyed.
      if (weaponFlag() == 0.0f && hostApi.Sim_Conditions_GetNumberOfAGWeapons(id()) < 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 12000.0f)) {
        hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
        hostApi.Sim_Actions_Strafe(id());
        setWeaponFlag(1.0f);
      }
      return 14;
    case 14:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 27000.0f)) {
        // The flag is not cleared after a launch, so the gun step keeps skipping until the target
        // is destroyed.
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 15;
    case 15:  // SAM closing: break, and countermeasures unless the break took over
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 19000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        // The brake-SAM behavior runs inline with 16 as its next step. If it ends the pass, the
        // countermeasures are skipped. Otherwise chaff, flares and the phrase follow.
        if (runInline(brakeSam, 16) == kStateEnded) return kStateEnded;
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
        phrase("ENGAGING_DEFENSIVE");
      }
      return 16;
    // 16 to 19: the formation last ordered, as the host's formation type.
    case 16:  // wedge, also when never ordered
      // A value of 1 or less, including a variable never set, gives host type 3 and selects the
      // next air-to-ground missile. A value between the listed whole numbers changes nothing.
      if (formation() <= 1.0f) {
        hostApi.Sim_Actions_SetFormationType(id(), 3, 1);
        hostApi.Sim_BActions_NextAGMissile(id(), 0, 0, 0);
      }
      return 17;
    case 17:  // echelon
      if (formation() == 2.0f) hostApi.Sim_Actions_SetFormationType(id(), 0, 1);
      return 18;
    case 18:  // trail
      if (formation() == 3.0f) hostApi.Sim_Actions_SetFormationType(id(), 2, 1);
      return 19;
    case 19:  // line
      if (formation() == 4.0f) hostApi.Sim_Actions_SetFormationType(id(), 1, 1);
      return 20;
    case 20:
      // Control goes back to the root only when kBuildSwitch is set.
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
