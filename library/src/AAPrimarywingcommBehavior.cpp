/*
 * Runs a wingman that flies its own air-to-air task while obeying the player's radio commands.
 * Steps 3 to 10 match the command to one of six sub-behaviours, found or created at reset, and
 * hand control over to it. The later steps take the aircraft home, keep its target and choose
 * between a close attack and the formation. A step that acts ends the cycle, except those that
 * only change the target or the route.
 */
#include "library/AAPrimarywingcommBehavior.h"

#include "library/SubCloseFormationBehavior.h"
#include "library/SubTacticalBehavior.h"
#include "library/SubWingmanAGAttackBehavior.h"
#include "library/SubWingmanInterceptBehavior.h"
#include "library/WingcommandattackaBehavior.h"
#include "library/SubGoHomeBehavior.h"

namespace library {


void AAPrimarywingcommBehavior::reset() {
  findOrCreate<SubCloseFormationBehavior>(closeFormation);
  findOrCreate<SubTacticalBehavior>(tactical);
  findOrCreate<SubGoHomeBehavior>(goHome);
  findOrCreate<SubWingmanInterceptBehavior>(intercept);
  findOrCreate<SubWingmanAGAttackBehavior>(groundAttack);
  findOrCreate<WingcommandattackaBehavior>(closeAttack);
}

// The command is acknowledged before the handover. Bombs (2, 20, 45) are selected only when asked,
// and handOver's result ends the step sequence.
std::int32_t AAPrimarywingcommBehavior::obey(Behavior* sub, bool selectBombs) {
  acknowledgeCommand();
  if (selectBombs) hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
  hostApi.Sim_BActions_ResponseVal(id());
  return handOver(sub);
}

// Each step asks its conditions anew; a command is obeyed only here, while
// no sub-behaviour has control. Codes other than 1 to 6 stay unacknowledged.
std::int32_t AAPrimarywingcommBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // rolling fast enough: follow the route
      // Above 300 the route is followed and the list goes on. Step 2 is the complement, so an
      // aircraft on the ground either resumes its route or takes off.
      if (onTheGround() && hostApi.Sim_BConditions_Velocity(id()) > 300.0f) hostApi.Sim_BActions_Waypoint(id());
      return 2;
    case 2:  // still slow on the ground: take off, and nothing else yet
      if (onTheGround() && hostApi.Sim_BConditions_Velocity(id()) <= 300.0f) {
        hostApi.Sim_BActions_Takeoff(id());
        return kStateEnded;
      }
      return 3;
    case 3:
      // The commands are tested in this order: close formation, tactical, go home, defend me. Only
      // the first match is obeyed.
      return lastCommandIs(kWingmanCloseFormation) ? obey(closeFormation) : 4;
    case 4:
      return lastCommandIs(kWingmanTacticalFormation) ? obey(tactical) : 5;
    case 5:
      return lastCommandIs(kWingmanGoHome) ? obey(goHome) : 6;
    case 6:
      return lastCommandIs(kWingmanDefendMe) ? obey(intercept) : 7;
    case 7:
      // Attack and pursue go to the ground attack when the target is on the ground and to the
      // intercept list when it is in the air. With neither, the command is not acted on here.
      return lastCommandIs(kWingmanAttackTarget) && groundTarget() ? obey(groundAttack, true) : 8;
    case 8:
      return lastCommandIs(kWingmanAttackTarget) && airTarget() ? obey(intercept) : 9;
    case 9:
      return lastCommandIs(kWingmanPursueTarget) && groundTarget() ? obey(groundAttack, true) : 10;
    case 10:
      return lastCommandIs(kWingmanPursueTarget) && airTarget() ? obey(intercept) : 11;
    case 11:  // mission over
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 7) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 12;
    case 12:
      if (hostApi.Sim_BConditions_FuelLeft(id()) < 11.0f) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 13;
    case 13:  // too slow to fight
      if (hostApi.Sim_BConditions_Velocity(id()) < 200.0f) {
        hostApi.Sim_BActions_Straight(id());
        return kStateEnded;
      }
      return 14;
    case 14:
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) hostApi.Sim_BActions_FindBestTarget(id());
      return 15;
    case 15:
      if (targetDestroyed()) hostApi.Sim_BActions_NextAirTarget(id());
      return 16;
    case 16:
      // With the primary down and the current target farther than 9000, a new air target is taken
      // and the cycle ends. At exactly 9000, neither this step nor step 18 acts.
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1 && withNoError(range() > 9000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
        return kStateEnded;
      }
      return 17;
    case 17:
      if (missedAndDrawn()) {
        chaffAndFlares();
        return kStateEnded;
      }
      return 18;
    case 18:  // close fight
      if (withNoError(range() < 9000.0f)) {
        heatMissile();
        return handOver(closeAttack);
      }
      return 19;
    case 19:
      // Only a host answer of exactly 1 or 0 acts in these two steps; any other value ends the
      // cycle with nothing done.
      if (wingmanAlive()) {
        hostApi.Sim_BActions_TacticalFormation(id());
        return kStateEnded;
      }
      return 20;
    case 20:
      if (wingmanDestroyed()) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
