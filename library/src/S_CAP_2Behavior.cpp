/*
 * Runs the wingman's combat air patrol list. It follows the same step scheme as the leader's list,
 * with two additions. When the leader is player-controlled, it runs the wingman-command behavior
 * inline. At the end it applies the formation last ordered, which it reads from the owner's
 * character variable. reset prepares the five sub-behavior members that step uses. Threat and SAM
 * hand-overs end the pass, and every other step falls through. A close current target jumps past
 * the primary lock straight to the target-spreading check.
 */
#include "library/S_CAP_2Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void S_CAP_2Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t S_CAP_2Behavior::step(std::int32_t n) {
  // The variable is read again on every call, so each of steps 16 to 19 sees the owner's current
  // value.
  auto formation = [this] { return owner->getCharacterVariable(kCharVarFormation); };
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the flight manager acts on the pending command
      if (kBuildSwitch) return runInline(priorityMan, 3);
      return 3;
    case 3:  // the player leads: obey the wingman commands
      // The inline run continues at step 4, so the threat check still follows the wingman commands
      // in the same pass.
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 4);
      return 4;
    case 4:  // threat close: lock on it and engage
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 9000)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
        handOver(dogfight);
        hostApi.Sim_BActions_DropFlares(id());
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 5;
    case 5:  // target close: report it, keep it (no primary lock)
      // Example: with the target at 8000, the phrase plays and step 6 is skipped, so the current
      // target is not swapped for the primary. At 12000, step 6 may lock the primary.
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 10000.0f)) {
        phrase("@");
        return 7;
      }
      return 6;
    case 6:
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) < 27000.0f) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      }
      return 7;
    case 7:  // someone else on the same target: spread out
      // Spreading out needs three things: another member on this target, the leader locked on an
      // air target, and the current target not being the primary.
      if (withNoError(hostApi.Sim_Conditions_IsAnyMemberOnMyTarget(id()) == 1) &&
          hostApi.Sim_Conditions_IsLeaderLockedOnAirTarget(id()) == 1 &&
          hostApi.Sim_BConditions_PrimaryTarget(id()) == 0) {
        hostApi.Sim_Actions_SortAirTargets(id());
      }
      return 8;
    case 8:  // target gone, not an air target, or out of reach
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1 ||
          hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 0 ||
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 27000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 9;
    case 9:  // live air target close: dogfight
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 0 &&
          hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 9000.0f)) {
        handOver(dogfight);
        phrase("ENGAGING_OFFENSIVE");
        return kStateEnded;
      }
      return 10;
    case 10:
      if (hostApi.Sim_Conditions_GetNumberOfRadarMissiles(id()) >= 1) hostApi.Sim_BActions_RadarMissile(id(), 1, 0, 40);
      return 11;
    case 11:
      // Launch needs more than 50 above ground, the target in the current missile's launch zone,
      // and a range of at most 27000.
      if (hostApi.Sim_Conditions_GetAGL(id()) > 50 && hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 27000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 12;
    case 12:
      if (hostApi.Sim_BConditions_LowerThanTarget(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 4000.0f) &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) {
        hostApi.Sim_BActions_Horizontal(id());
      }
      return 13;
    case 13:
      // This check has the same 18500 bound as step 12, so both manoeuvres can be requested in one
      // pass.
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 18500.0f)) hostApi.Sim_BActions_Split_s(id());
      return 14;
    case 14:  // SAM closing: break
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        handOver(brakeSam);
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 15;
    case 15:  // air-to-air missile closing: countermeasures
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000) &&
          hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
        hostApi.Sim_BActions__90Deg(id());
      }
      return 16;
    // 16 to 19: the formation last ordered, as the host's formation type.
    case 16:  // wedge, also when never ordered
      // A value of 0, or any value up to 1 (negative values included), selects host type 3.
      // Example: a value of 2 skips steps 16 and 17 and sets type 0 in step 18. A value such as 5
      // or 1.5 matches none of these steps and changes nothing.
      if (formation() <= 1.0f) {
        hostApi.Sim_Actions_SetFormationType(id(), 3, 1);
        // The next air-to-air missile is selected only on this path.
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      }
      return 17;
    case 17:  // line
      if (formation() == 4.0f) hostApi.Sim_Actions_SetFormationType(id(), 1, 1);
      return 18;
    case 18:  // echelon
      if (formation() == 2.0f) hostApi.Sim_Actions_SetFormationType(id(), 0, 1);
      return 19;
    case 19:  // trail
      if (formation() == 3.0f) hostApi.Sim_Actions_SetFormationType(id(), 2, 1);
      return 20;
    case 20:
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
