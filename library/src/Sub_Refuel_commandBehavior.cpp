#include "library/Sub_Refuel_commandBehavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Refuel_commandBehavior::reset() { findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands); }

std::int32_t Sub_Refuel_commandBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a tanker within reach
      if (withNoError(hostApi.Sim_Conditions_GetNearestTankerDistance(id(), 1) <= 73600)) {
        hostApi.Sim_Actions_Refuel(id());
        return 3;
      }
      return 2;
    case 2:  // none: decline, and the pass goes on
      if (kBuildSwitch) {
        giveBackToRoot();
        phrase("WINGMAN_NO_CAN_DO", 2);
      }
      return 3;
    case 3:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 4);
      return 4;
    case 4:  // not (or no longer) refuelling
      if (memberRefuelling(0) == 0) {
        giveBackToRoot();
        phrase("WINGMAN_REFUEL_COMPLETE", 2);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
