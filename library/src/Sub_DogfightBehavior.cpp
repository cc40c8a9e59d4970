/*
 * Fights an air target at close range through steps 1 to 13, each returning the next number or
 * kStateEnded. It leaves low altitude first and defers to the co-pilot or the player's commands.
 * It then picks a weapon by range band (heat missile 1800–9000, radar missile 9000–27000, gun
 * under 1800), reacts to inbound missiles, and otherwise chases.
 */
#include "library/Sub_DogfightBehavior.h"

#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_DogfightBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_DogfightBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // too low to fight
      // This check comes before the player check, so even a player-flown aircraft at 30 AGL or
      // less leaves the fight through the parent.
      if (hostApi.Sim_Conditions_GetAGL(id()) <= 30) {
        giveBackToParent();
        return kStateEnded;
      }
      return 2;
    case 2:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 3;
    case 3:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 4);
      return 4;
    case 4:
      if (hostApi.Sim_Conditions_AreFuelTanksCarried(id()) == 1) hostApi.Sim_Actions_DropFuelTanks(id());
      return 5;
    case 5:  // heat missile in its band
      // The bands share edges. At exactly 9000 both this step and step 6 fire, radar last. At
      // exactly 1800 only the heat missile applies, since the gun needs under 1800.
      if (hostApi.Sim_Conditions_GetNumberOfHeatMissiles(id()) >= 1 && withNoError(range() >= 1800.0f) &&
          withNoError(range() <= 9000.0f)) {
        hostApi.Sim_BActions_HeatMissile(id(), 1, 0, 20);
      }
      return 6;
    case 6:  // radar missile in its band
      if (hostApi.Sim_Conditions_GetNumberOfRadarMissiles(id()) > 0 && withNoError(range() <= 27000.0f) &&
          withNoError(range() >= 9000.0f)) {
        hostApi.Sim_BActions_RadarMissile(id(), 1, 0, 40);
      }
      return 7;
    case 7:  // gun range
      if (withNoError(range() < 1800.0f)) hostApi.Sim_BActions_Gun(id(), 80, 0, 0);
      return 8;
    case 8:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 9;
    case 9:  // air-to-air missile inbound
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 10;
    case 10:  // SAM inbound
      if (hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions__90Deg(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 11;
    case 11:  // the target sits close behind
      // Aspect above 160 within 1800 ends the pass with TailClear, so that pass skips the kill
      // check and DogChase.
      if (withNoError(hostApi.Sim_BConditions_TargetAspectAngle(id()) > 160.0f) &&
          withNoError(range() <= 1800.0f)) {
        hostApi.Sim_BActions_TailClear(id());
        return kStateEnded;
      }
      return 12;
    case 12:  // kill
      // A kill returns to the root, whereas the low-altitude exit in step 1 returns to the parent.
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        giveBackToRoot();
        return kStateEnded;
      }
      return 13;
    case 13:
      // Reached only when no earlier step ended the pass.
      if (kBuildSwitch) hostApi.Sim_BActions_DogChase(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
