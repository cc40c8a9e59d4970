#include "library/Sub_AG_Blue_1Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_AG_Blue_1Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_TVBehavior>(tv);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
  letsRollSound = hostApi.Sim_Behavior_GetSoundId("Let's roll");
}

std::int32_t Sub_AG_Blue_1Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the player leads: obey his wingman commands
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 3);
      return 3;
    case 3:  // commands and flight phases
      if (kBuildSwitch) return runInline(priorityMan, 4);
      return 4;
    case 4:  // close enough to the live primary target: lock it
      if (withNoError(primaryDistance() <= 27000.0f) && hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        setWeaponCommitted(0.0f);
      }
      return 5;
    case 5:  // current target dead on the ground away from the primary, or out of reach
      if ((withNoError(primaryDistance() > 18000.0f) && hostApi.Sim_BConditions_TargetDestroyed(id()) == 1 &&
           airTarget() == 0) ||
          withNoError(range() >= 37000.0f)) {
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
    case 8:  // radar missile on an air target
      if (hostApi.Sim_Conditions_GetNumberOfRadarMissiles(id()) >= 1 && airTarget() == 1) {
        hostApi.Sim_BActions_RadarMissile(id(), 1, 0, 40);
      }
      return 9;
    case 9:  // airborne, air target inside the launch zone: fire
      if (hostApi.Sim_Conditions_GetAGL(id()) > 50 && hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          airTarget() == 1) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 10;
    case 10:  // both targets dead: fly on, no more ground attack
      if (withNoError(hostApi.Sim_Conditions_IsSecondaryTargetAlive(id()) == 0) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_BActions_Navigate(id());
        return 18;
      }
      return 11;
    case 11:  // primary dead, secondary alive and close: lock it
      if (withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= 18000) &&
          withNoError(hostApi.Sim_Conditions_IsSecondaryTargetAlive(id()) == 1) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
        setWeaponCommitted(0.0f);
      }
      return 12;
    case 12:  // TV missile on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfTVMissiles(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 30000.0f)) {
        hostApi.Sim_Actions_ChangeToTV(id(), 1, 0, 60);
        sound(letsRollSound);
        return handOver(tv);
      }
      return 13;
    case 13:  // HARM, on anything but a radar SAM
      if (hostApi.Sim_Conditions_GetNumberOfHARMMissiles(id()) >= 1 &&
          hostApi.Sim_Conditions_IsTargetType(id(), "RadarSam") == 0 && withNoError(range() <= 18500.0f)) {
        hostApi.Sim_BActions_LevelRelease(id());
        hostApi.Sim_Actions_ChangeToHARM(id(), 1, 1, 45);
        setWeaponCommitted(1.0f);
      }
      return 14;
    case 14:  // Maverick, unless a weapon is committed already or the target is a building
      if (hostApi.Sim_Conditions_GetNumberOfMavrikMissiles(id()) >= 1 && weaponCommitted() == 0.0f &&
          hostApi.Sim_Conditions_IsTargetType(id(), "Building") == 0 && withNoError(range() <= 18500.0f)) {
        hostApi.Sim_Actions_ChangeToMavrik(id(), 1, 0, 45);
        setWeaponCommitted(1.0f);
        hostApi.Sim_BActions_LevelRelease(id());
      }
      return 15;
    case 15:  // laser-guided bomb on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfLGBBombs(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 18500.0f)) {
        hostApi.Sim_BActions_DiveBomb(id());
        hostApi.Sim_Actions_ChangeToLGB(id(), 1, 0, 30);
        setWeaponCommitted(1.0f);
      }
      return 16;
    case 16:  // general-purpose bombs on a ground target
      if (hostApi.Sim_Conditions_GetNumberOfGPBombs(id()) >= 1 && airTarget() == 0 &&
          withNoError(range() <= 18000.0f)) {
        hostApi.Sim_BActions_DiveBomb(id());
        hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
        setWeaponCommitted(1.0f);
      }
      return 17;
    case 17:  // nothing committed: strafe with the gun
      if (weaponCommitted() == 0.0f && airTarget() == 0 && withNoError(range() <= 17000.0f)) {
        hostApi.Sim_Actions_Strafe(id());
        hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
      }
      return 18;
    case 18:  // inside the launch zone: fire
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 && withNoError(range() <= 18000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 19;
    case 19:  // a SAM closing: break
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18500) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        handOver(brakeSam);
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 20;
    case 20:  // holding
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 8) hostApi.Sim_BActions_HoldPosition(id());
      return 21;
    case 21:  // fly the route
      if (kBuildSwitch) hostApi.Sim_BActions_Navigate(id());
      return 22;
    case 22:  // let the dispatcher choose again
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
