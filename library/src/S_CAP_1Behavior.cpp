/*
 * Runs a combat air patrol decision list for one aircraft, one numbered step per call, and each
 * step returns the next step or kStateEnded. reset prepares the four sub-behavior members that
 * step hands over to or runs inline. Step then goes through these checks in a fixed order: player
 * control, the flight manager, threats, target choice, weapons, manoeuvres and incoming missiles.
 * A hand-over to dogfight or to the brake-SAM behavior ends the pass, so later checks wait for
 * another pass. Every other step acts only when its condition holds and then falls through. Steps
 * 14 and 15 act only when kBuildSwitch is set.
 */
#include "library/S_CAP_1Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"

namespace library {

// Each member is passed to findOrCreate with its own sub-behavior type, and step later uses these
// four members.
void S_CAP_1Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t S_CAP_1Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the flight manager acts on the pending command
      // runInline is given 3 as the step to continue at, and its result becomes this step's return
      // value.
      if (kBuildSwitch) return runInline(priorityMan, 3);
      return 3;
    case 3:  // threat close: lock on it and engage
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 9000)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
        // The result of handOver is ignored here, so the flares and the phrase still run in this
        // pass before it ends.
        handOver(dogfight);
        hostApi.Sim_BActions_DropFlares(id());
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 4;
    case 4:  // primary target near, no threat, current target far: back to the primary
      // Example: the primary is at 20000, the nearest threat at 12000, the primary is alive and
      // the current target is at 15000. All four conditions hold, so the primary is locked. If the
      // current target were at 8000, the lock would stay on it.
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) < 27000.0f) &&
          withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) > 9000) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 10000.0f)) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      }
      return 5;
    case 5:  // target gone, not an air target, or out of reach
      // The outer bound here is 37000, so a target between 27000 and 37000 is kept, even though
      // step 8 will not launch at it.
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1 ||
          hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 0 ||
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 37000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 6;
    case 6:  // live air target close: dogfight
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 0 &&
          hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 9000.0f)) {
        handOver(dogfight);
        phrase("ENGAGING_OFFENSIVE");
        return kStateEnded;
      }
      return 7;
    case 7:
      // Radar missiles are selected on every pass that reaches this step while at least one is
      // carried. This happens before the launch check in step 8.
      if (hostApi.Sim_Conditions_GetNumberOfRadarMissiles(id()) >= 1) hostApi.Sim_BActions_RadarMissile(id(), 1, 0, 40);
      return 8;
    case 8:
      // Launch needs the aircraft at least 50 above ground, the target inside the current
      // missile's launch zone, and a range of at most 27000.
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 50 && hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 27000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 9;
    case 9:
      if (hostApi.Sim_BConditions_LowerThanTarget(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 4000.0f) &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 37000.0f)) {
        hostApi.Sim_BActions_Himelman(id());
      }
      return 10;
    case 10:
      // Step 9 falls through, so when both conditions hold this manoeuvre is requested in the same
      // pass as step 9's manoeuvre.
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 37000.0f)) hostApi.Sim_BActions_Shandel(id());
      return 11;
    case 11:  // SAM closing: break
      // A SAM hand-over ends the pass. Step 12 is then reached only for air-to-air missiles or
      // when no SAM is closing.
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        handOver(brakeSam);
        phrase("ENGAGING_DEFENSIVE");
        return kStateEnded;
      }
      return 12;
    case 12:  // air-to-air missile closing: countermeasures
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000) &&
          hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions__90Deg(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 13;
    case 13:  // holding
      // Holds position only when the flight stage condition returns 8.
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 8) hostApi.Sim_BActions_HoldPosition(id());
      return 14;
    case 14:
      if (kBuildSwitch) {
        hostApi.Sim_BActions_Navigate(id());
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      }
      return 15;
    case 15:
      // Control goes back to the root only when kBuildSwitch is set. In every case the pass ends
      // here.
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
