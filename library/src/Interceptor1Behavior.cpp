/*
 * Runs an interceptor's decision list on each update. Takeoff, going home and low-speed recovery
 * each end the pass early. Then come target selection, countermeasures, flight by stage when the
 * targets are far, and missile choice and launch. Last is either a handover to the attack
 * behaviour at close range or a manoeuvre chosen by target altitude. Each case returns the next
 * step or kStateEnded, so an earlier match skips everything after it for that update.
 */
#include "library/Interceptor1Behavior.h"

#include "library/AttackAirTargetBehavior.h"

namespace library {

void Interceptor1Behavior::reset() { findOrCreate<AttackAirTargetBehavior>(attackAirTarget); }

// Speed, fuel, random and stage are asked without an error check.
std::int32_t Interceptor1Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // on the runway
      // A stage of 2 at 250 or less counts as the runway case. Ending the pass here stops every
      // later targeting and firing step from running that update.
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
      // The fuel check comes before any combat step, so at 11 or less the aircraft goes home even
      // with a target in range.
      if (hostApi.Sim_BConditions_FuelLeft(id()) <= 11.0f) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 4;
    case 4:  // too slow to fight
      // Below 200 the pass ends after flying straight. At 180, for example, no search, launch or
      // manoeuvre happens until the speed recovers.
      if (hostApi.Sim_BConditions_Velocity(id()) < 200.0f) {
        hostApi.Sim_BActions_Straight(id());
        return kStateEnded;
      }
      return 5;
    case 5:
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) hostApi.Sim_BActions_FindBestTarget(id());
      return 6;
    case 6:
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) hostApi.Sim_BActions_NextAirTarget(id());
      return 7;
    case 7:
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 27000.0f)) hostApi.Sim_BActions_NextAirTarget(id());
      return 8;
    case 8:
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0 &&
          hostApi.Sim_BConditions_TargetLocked(id()) == 0) {
        hostApi.Sim_BActions_FindBestTarget(id());
      }
      return 9;
    case 9:
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 18000.0f)) {
        hostApi.Sim_BActions_FindBestTarget(id());
      }
      return 10;
    case 10:
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) <= 18000.0f) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_BActions_FindBestTarget(id());
      }
      return 11;
    case 11:
      // Chaff and flares drop only when the random query exceeds 50, so a launch does not always
      // draw them.
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1 && hostApi.Sim_BConditions_Random(id()) > 50.0f) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 12;
    // 12 to 14: targets far away, fly the stage.
    case 12:  // holding
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 8 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 36000.0f)) {
        hostApi.Sim_BActions_HoldPosition(id());
        return kStateEnded;
      }
      return 13;
    case 13:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 3 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 36000.0f)) {
        hostApi.Sim_BActions_Navigate(id());
        return kStateEnded;
      }
      return 14;
    case 14:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 2 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) > 36000.0f)) {
        hostApi.Sim_BActions_Navigate(id());
        return kStateEnded;
      }
      return 15;
    case 15:
      // While the target stays outside the current missile's launch zone, a new air-to-air missile
      // is picked on each pass.
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 0)
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
      return 16;
    case 16:
      // At a range of 20000 inside the launch zone this fires. At 30000 it does not, and step 7
      // has already moved to the next air target beyond 27000.
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1 &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 27000.0f)) {
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 17;
    case 17:  // close fight: the attack takes over
      // Below 9000 the attack behaviour takes over, so the manoeuvres in steps 18 and 19 run only
      // when this range test is not met.
      if (withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 9000.0f)) {
        hostApi.Sim_BActions_HeatMissile(id(), 1, 0, 20);
        return handOver(attackAirTarget);
      }
      return 18;
    case 18:
      // Above 4000 the aircraft flies a Himelman, and at 4000 or below a Shandel. Both end the
      // pass, so the stage fallbacks never run after a valid altitude.
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 4000.0f)) {
        hostApi.Sim_BActions_Himelman(id());
        return kStateEnded;
      }
      return 19;
    case 19:
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) <= 4000.0f)) {
        hostApi.Sim_BActions_Shandel(id());
        return kStateEnded;
      }
      return 20;
    // 20 to 23: reached only when the altitude queries failed.
    case 20:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 3) {
        hostApi.Sim_BActions_Navigate(id());
        return kStateEnded;
      }
      return 21;
    case 21:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 2) {
        hostApi.Sim_BActions_Navigate(id());
        return kStateEnded;
      }
      return 22;
    case 22:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 8) {
        hostApi.Sim_BActions_HoldPosition(id());
        return kStateEnded;
      }
      return 23;
    case 23:
      // With kBuildSwitch set, navigating is the last fallback when no stage matched.
      if (kBuildSwitch) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
