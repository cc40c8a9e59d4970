/*
 * Breaks away from a launched SAM. First it hands over to the co-pilot list while the player
 * flies, and it runs the player's wingman commands inline. While a SAM is launched it calls _90Deg
 * and drops chaff and flares.
 */
#include "library/Sub_Brake_SAMBehavior.h"

#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Brake_SAMBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_Brake_SAMBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 3);
      return 3;
    case 3:  // break away from the SAM
      if (hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        hostApi.Sim_BActions__90Deg(id());
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 4;
    case 4:  // evaded
      // Control returns to the parent, not the root, and only once IsSAMLaunched reads 0.
      if (hostApi.Sim_Conditions_IsSAMLaunched(id()) == 0) giveBackToParent();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
