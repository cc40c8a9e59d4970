/*
 * Chooses what a computer-flown aircraft does next through a chain of numbered checks, where each
 * case returns the number of the case to test next or kStateEnded. Cases 2 to 10 compare a command
 * pending on the owner against the known commands. A match performs its host actions, clears the
 * command and ends the pass. With no pending command, case 1 jumps straight to case 11, so cases
 * 11 to 16 judge the aircraft's own state: who flies it, its flight stage, its height, its target
 * and its lights.
 */
#include "library/Sub_PriorityManBehavior.h"

#include "library/SubGoHomeBehavior.h"
#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_RefuelBehavior.h"
#include "library/Sub_TakeofBehavior.h"
#include "library/formation_command.h"

namespace library {

// Finds or creates the seven sub-behaviours that step later passes to handOver, so step depends on
// this having run.
void Sub_PriorityManBehavior::reset() {
  findOrCreate<Sub_TakeofBehavior>(takeof);
  findOrCreate<SubGoHomeBehavior>(goHome);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Hold_positionBehavior>(holdPosition);
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Bug_OutBehavior>(bugOut);
  findOrCreate<Sub_RefuelBehavior>(refuel);
}

std::int32_t Sub_PriorityManBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a command waits: obey it first; idle otherwise
      // A pending command that matches none of cases 2 to 10 falls through to case 11 without
      // being cleared, so it is still pending on the next pass.
      if (owner->hasPendingCommand()) return 2;
      phrase("@");
      return 11;
    case 2:  // take off now
      if (owner->getPendingCommand() == kTakeoffCommand) {
        handOver(takeof);
        hostApi.Sim_Actions_RescheduleTakeoffToNow(id());
        // Clearing the command after acting keeps case 1 from sending the next pass back into
        // these checks for the same order.
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 3;
    case 3:  // go home
      if (owner->getPendingCommand() == kGoHomeCommand) {
        handOver(goHome);
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 4;
    case 4:  // attack the player
      if (owner->getPendingCommand() == kAttackPlayerCommand) {
        hostApi.Sim_Actions_LockOnPlayer(id());
        handOver(dogfight);
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 5;
    case 5:  // combat air patrol
      if (owner->getPendingCommand() == kDoCapCommand) {
        hostApi.Sim_Actions_SetNewCharacter(id(), "CAP");
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 6;
    case 6:  // close air support
      if (owner->getPendingCommand() == kDoCasCommand) {
        hostApi.Sim_Actions_SetNewCharacter(id(), "CAS");
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 7;
    case 7:  // fly the route, from the next waypoint on
      if (owner->getPendingCommand() == kNavigateCommand) {
        hostApi.Sim_Actions_SetNewCharacter(id(), "Navigate");
        hostApi.Sim_Actions_SkipWaypoints(id(), 1);
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 8;
    case 8:  // back to the mission's own host character
      if (owner->getPendingCommand() == kResumeMissionCommand) {
        hostApi.Sim_Actions_SetInitialCharacter(id());
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 9;
    case 9:  // strike
      if (owner->getPendingCommand() == kStrikeCommand) {
        hostApi.Sim_Actions_SetNewCharacter(id(), "Strike");
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 10;
    case 10:  // orbit
      if (owner->getPendingCommand() == kOrbitCommand) {
        handOver(holdPosition);
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 11;
    case 11:  // the player flies this aircraft
      // Cases 11, 13 and 14 return the result of handOver, while the command cases call handOver
      // and then return kStateEnded themselves.
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 12;
    case 12:  // still on the ground or just off it: take off
      // Both tests must hold. At stage 2 with AGL 30 the aircraft goes to takeof, but at AGL 60
      // the pass goes on to case 13; Sub_TakeofBehavior itself gives control back only at AGL 80
      // or more.
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 2 && hostApi.Sim_Conditions_GetAGL(id()) <= 50) {
        handOver(takeof);
        hostApi.Sim_Actions_SetLights(id(), 1);
        return kStateEnded;
      }
      return 13;
    case 13:  // egress
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 7) {
        hostApi.Sim_Actions_SetLights(id(), 1);
        return handOver(bugOut);
      }
      return 14;
    case 14:  // air refuelling, unless the player leads and refuels himself
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 10 &&
          hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 0) {
        return handOver(refuel);
      }
      return 15;
    case 15:  // another member has our target: take the next one
      // Only withNoError wraps the shared-target test, and the primary-target test must also read
      // 0 before the next air target is picked.
      if (withNoError(hostApi.Sim_Conditions_IsAnyMemberOnMyTarget(id()) == 1) &&
          hostApi.Sim_BConditions_PrimaryTarget(id()) == 0) {
        hostApi.Sim_BActions_NextAirTarget(id());
        return kStateEnded;
      }
      return 16;
    case 16: {  // lights stay on only for take-off and going home
      const std::int32_t stage = hostApi.Sim_BConditions_FlightStageCondition(id());
      // Cases 12 and 13 switch the lights on at stages 2 and 7, so those stages are left alone
      // here. For example, at stage 2 with AGL 60 case 12 fails, and the lights keep whatever
      // state they had.
      if (stage != 2 && stage != 7) hostApi.Sim_Actions_SetLights(id(), 0);
      return kStateEnded;
    }
    default:
      return kStateEnded;
  }
}

}  // namespace library
