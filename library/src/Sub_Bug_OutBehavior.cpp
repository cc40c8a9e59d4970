#include "library/Sub_Bug_OutBehavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Bug_OutBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t Sub_Bug_OutBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player flies this aircraft
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) return handOver(coPilot);
      return 2;
    case 2:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 3);
      return 3;
    case 3:  // a SAM closing in: break
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 12000) &&
          hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        return handOver(brakeSam);
      }
      return 4;
    case 4:  // an air-to-air missile closing in
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 12000) &&
          hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 5;
    case 5:  // a fighter close by while airborne: the root decides again, and the pass goes on
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 2000) &&
          hostApi.Sim_Conditions_IsGearDown(id()) == 0) {
        hostApi.Sim_BActions_DropFlares(id());
        giveBackToRoot();
      }
      return 6;
    case 6:
      if (kBuildSwitch) hostApi.Sim_BActions_GoHome(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
