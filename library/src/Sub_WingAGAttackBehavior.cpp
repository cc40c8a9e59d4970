#include "library/Sub_WingAGAttackBehavior.h"

#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_WingAGAttackBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_TVBehavior>(tv);
}

std::int32_t Sub_WingAGAttackBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 3);
      return 3;
    case 3:  // a TV missile comes before any other weapon
      if (hostApi.Sim_Conditions_GetNumberOfTVMissiles(id()) >= 1) return handOver(tv);
      return 4;
    // Steps 4 to 8 each act when they hold; the gun of step 8 is the last choice of the pass.
    case 4:  // HARM, only against a radar SAM
      if (hostApi.Sim_Conditions_GetNumberOfHARMMissiles(id()) >= 1 &&
          hostApi.Sim_Conditions_IsTargetType(id(), "RadarSam") == 1) {
        hostApi.Sim_Actions_ChangeToHARM(id(), 1, 1, 45);
        hostApi.Sim_BActions_LevelRelease(id());
      }
      return 5;
    case 5:  // Maverick, not against a building
      if (hostApi.Sim_Conditions_GetNumberOfMavrikMissiles(id()) >= 1 &&
          hostApi.Sim_Conditions_IsTargetType(id(), "Building") == 0) {
        hostApi.Sim_Actions_ChangeToMavrik(id(), 1, 0, 45);
        hostApi.Sim_BActions_LevelRelease(id());
      }
      return 6;
    case 6:  // laser-guided bomb
      if (hostApi.Sim_Conditions_GetNumberOfLGBBombs(id()) >= 1) {
        hostApi.Sim_Actions_ChangeToLGB(id(), 1, 0, 30);
        hostApi.Sim_BActions_LevelRelease(id());
      }
      return 7;
    case 7:  // general-purpose bombs
      if (hostApi.Sim_Conditions_GetNumberOfGPBombs(id()) >= 1) {
        hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
        hostApi.Sim_BActions_DiveBomb(id());
      }
      return 8;
    case 8:  // the gun
      if (kBuildSwitch) {
        hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
        hostApi.Sim_Actions_Strafe(id());
      }
      return 9;
    case 9:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 && withNoError(range() <= 20000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 10;
    case 10:  // air-to-air missile inbound
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropFlares(id());
        hostApi.Sim_BActions_DropChaff(id());
      }
      return 11;
    case 11:  // a SAM closing in
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 12000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        return kStateEnded;
      }
      return 12;
    case 12:  // a fighter close by
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 2000)) {
        hostApi.Sim_BActions_DropFlares(id());
        giveBackToRoot();
        return kStateEnded;
      }
      return 13;
    case 13:  // kill
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        giveBackToParent();
        phrase("WINGMAN_TARGET_DESTROYED");
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
