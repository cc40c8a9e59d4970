/*
 * Holds position until something draws the aircraft away. Wingman commands and the flight manager
 * run inline first. Then an air threat within 15000, or a live primary target within 20000,
 * returns control to the root and ends the pass. Otherwise step 5 holds position.
 */
#include "library/Sub_Hold_positionBehavior.h"

#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Hold_positionBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
}

std::int32_t Sub_Hold_positionBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 2);
      return 2;
    case 2:  // then the flight manager
      if (kBuildSwitch) return runInline(priorityMan, 3);
      return 3;
    case 3:  // a fighter comes close
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 15000)) {
        giveBackToRoot();
        return kStateEnded;
      }
      return 4;
    case 4:  // the live primary target comes close
      // A destroyed primary never ends the hold, however close it is.
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) <= 20000.0f) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        giveBackToRoot();
        return kStateEnded;
      }
      return 5;
    case 5:
      if (kBuildSwitch) hostApi.Sim_BActions_HoldPosition(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
