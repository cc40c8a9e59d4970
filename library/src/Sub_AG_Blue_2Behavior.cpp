#include "library/Sub_AG_Blue_2Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_AG_Blue_2Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_TVBehavior>(tv);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t Sub_AG_Blue_2Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // computer-flown: commands and flight phases
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 0) return runInline(priorityMan, 3);
      return 3;
    case 3:  // the player leads: obey his wingman commands
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 4);
      return 4;
    case 4:  // live primary target close and an air threat near: lock the primary
      if (withNoError(primaryDistance() <= 18000.0f) &&
          withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 5500) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        setWeaponCommitted(0.0f);
      }
      return 5;
    case 5:  // away from the primary, or the current ground target dead and far
      if (withNoError(primaryDistance() > 18000.0f) ||
          (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1 && airTarget() == 0 &&
           withNoError(range() > 37000.0f))) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 6;
    case 6:  // air threat close
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 5500)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
      }
      return 7;
    case 7:  // a fighter in gun range: dogfight
      if (hostApi.Sim_Conditions_IsTargetType(id(), "ControlledAircraft") == 1 && withNoError(range() <= 5500.0f)) {
        handOver(dogfight);
        phrase("ENGAGING_OFFENSIVE");
        return kStateEnded;
      }
      return 8;
    case 8:  // away from the primary: radar missile on an air target
      if (withNoError(primaryDistance() > 18000.0f) && hostApi.Sim_Conditions_GetNumberOfRadarMissiles(id()) >= 1 &&
          airTarget() == 1) {
        hostApi.Sim_BActions_RadarMissile(id(), 1, 0, 40);
      }
      return 9;
    case 9:  // airborne, air target inside the launch zone and in reach: fire
      if (hostApi.Sim_Conditions_GetAGL(id()) > 50 && hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          airTarget() == 1 && withNoError(range() <= 27000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 10;
    case 10:  // both targets dead: no more ground attack
      if (withNoError(hostApi.Sim_Conditions_IsSecondaryTargetAlive(id()) == 0) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_BActions_ResponseVal(id());
        return 18;
      }
      return 11;
    case 11:  // TV missile near the primary, whatever the target
      if (withNoError(primaryDistance() <= 25000.0f) && hostApi.Sim_Conditions_GetNumberOfTVMissiles(id()) >= 1) {
        handOver(tv);
        hostApi.Sim_Actions_ChangeToTV(id(), 1, 0, 60);
        return kStateEnded;
      }
      return 12;
    case 12:  // HARM on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfHARMMissiles(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 22000.0f)) {
        hostApi.Sim_BActions_LevelRelease(id());
        hostApi.Sim_Actions_ChangeToHARM(id(), 1, 1, 45);
        setWeaponCommitted(1.0f);
      }
      return 13;
    case 13:  // Maverick, unless the target is a building or a weapon is committed already
      if (hostApi.Sim_Conditions_GetNumberOfMavrikMissiles(id()) >= 1 &&
          hostApi.Sim_Conditions_IsTargetType(id(), "Building") == 0 && weaponCommitted() == 0.0f &&
          withNoError(range() <= 18500.0f)) {
        hostApi.Sim_Actions_ChangeToMavrik(id(), 1, 0, 45);
        setWeaponCommitted(1.0f);
        hostApi.Sim_BActions_LevelRelease(id());
      }
      return 14;
    case 14:  // laser-guided bomb on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfLGBBombs(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 18000.0f)) {
        hostApi.Sim_Actions_ChangeToLGB(id(), 1, 0, 30);
        hostApi.Sim_BActions_LevelRelease(id());
        setWeaponCommitted(1.0f);
      }
      return 15;
    case 15:  // general-purpose bombs on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfGPBombs(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 18000.0f)) {
        hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
        hostApi.Sim_BActions_DiveBomb(id());
        setWeaponCommitted(1.0f);
      }
      return 16;
    case 16:  // nothing committed, rounds left, ground target close: strafe
      if (weaponCommitted() == 0.0f && hostApi.Sim_Conditions_GetNumberOfBullets(id()) >= 10 && airTarget() == 0 &&
          withNoError(range() <= 7000.0f)) {
        hostApi.Sim_Actions_Strafe(id());
        hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
      }
      return 17;
    case 17:  // inside the launch zone: fire
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 && withNoError(range() <= 17000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 18;
    case 18:  // a SAM closing while the target is not too near: break
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1 && withNoError(range() >= 4000.0f)) {
        if (runInline(brakeSam, 19) == kStateEnded) return kStateEnded;
        phrase("ENGAGING_DEFENSIVE");
      }
      return 19;
    case 19:  // primary dead, secondary close: lock it
      if (withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= 18000) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
        setWeaponCommitted(0.0f);
      }
      return 20;
    case 20:  // an air-to-air missile launched at us
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 21;
    case 21:  // wedge, also when the player never ordered a formation
      if (owner->getCharacterVariable(kCharVarFormation) <= 1.0f) hostApi.Sim_Actions_SetFormationType(id(), 3, 1);
      return 22;
    case 22:  // echelon
      if (owner->getCharacterVariable(kCharVarFormation) == 2.0f) hostApi.Sim_Actions_SetFormationType(id(), 0, 1);
      return 23;
    case 23:  // line
      if (owner->getCharacterVariable(kCharVarFormation) == 4.0f) hostApi.Sim_Actions_SetFormationType(id(), 1, 1);
      return 24;
    case 24:  // trail
      if (owner->getCharacterVariable(kCharVarFormation) == 3.0f) hostApi.Sim_Actions_SetFormationType(id(), 2, 1);
      return 25;
    case 25:  // let the dispatcher choose again
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
