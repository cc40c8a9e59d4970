/*
 * Flies an air-to-air sortie that puts the primary target first: takeoff, going home at mission
 * end or on low fuel, target upkeep, missile choice and launch, then a close fight that runs
 * AttackAirTargetBehavior inline. Each step asks the host anew. It either acts and ends the cycle
 * or passes on to the next number, so the first test that ends the cycle decides what the aircraft
 * does.
 */
#include "library/AAPrimaryFirstBehavior.h"

#include "library/AttackAirTargetBehavior.h"

namespace library {

// A close-fight behaviour already filed in the owner's directory under that class is reused rather
// than made a second time.
void AAPrimaryFirstBehavior::reset() { findOrCreate<AttackAirTargetBehavior>(attackAirTarget); }

// Speed, fuel and random are asked without an error check.
std::int32_t AAPrimaryFirstBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // on the runway
      // Stage 2 alone does not take off: at 250 or faster the list goes on, so an aircraft already
      // rolling is left to the later steps.
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 2 && hostApi.Sim_BConditions_Velocity(id()) <= 250.0f) {
        hostApi.Sim_BActions_Takeoff(id());
        return kStateEnded;
      }
      return 2;
    case 2:  // mission over
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 7) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 3;
    case 3:  // low on fuel
      if (hostApi.Sim_BConditions_FuelLeft(id()) <= 14.0f) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 4;
    case 4:  // too slow to fight
      if (hostApi.Sim_BConditions_Velocity(id()) < 200.0f) {
        hostApi.Sim_BActions_Straight(id());
        return kStateEnded;
      }
      return 5;
    case 5:
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) hostApi.Sim_BActions_FindBestTarget(id());
      return 6;
    case 6:
      // With the primary down, a current target farther than 27000 is replaced before step 11 can
      // send the aircraft off navigating.
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 27000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 7;
    case 7:
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) hostApi.Sim_BActions_NextAirTarget(id());
      return 8;
    case 8:  // our missile missed: expect one back
      if (hostApi.Sim_BConditions_Random(id()) > 25.0f && hostApi.Sim_BConditions_TargetMissed(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 9;
    case 9:
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 0)
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      return 10;
    case 10:
      // In the zone but at 18000 or more there is no launch. For example, 20000 in the zone fails
      // here and at steps 11 and 12, and reaches the altitude tests.
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 18000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 11;
    case 11:  // nothing near
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 27000.0f)) {
        hostApi.Sim_BActions_Navigate(id());
        return kStateEnded;
      }
      return 12;
    case 12:  // close fight
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 9000.0f)) {
        hostApi.Sim_BActions_HeatMissile(id(), 1, 0, 20);
        // runInline ends this cycle if the attack list handed over; otherwise the list goes on at
        // 13.
        return runInline(attackAirTarget, 13);
      }
      return 13;
    case 13:
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 4000.0f)) {
        hostApi.Sim_BActions_Himelman(id());
        return kStateEnded;
      }
      return 14;
    case 14:
      // The altitude is asked again rather than taken as the opposite of step 13, so a query that
      // failed there on an error is tried afresh here.
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) <= 4000.0f)) hostApi.Sim_BActions_Shandel(id());
      return 15;
    case 15:
      // Every cycle that reaches this step navigates.
      if (kBuildSwitch) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
