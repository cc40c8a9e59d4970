#include "library/b52Behavior.h"

#include "library/Sub_PriorityManBehavior.h"

namespace library {

void b52Behavior::reset() {
  // One filed already (by another behaviour of the owner) is used as it is, not reset again.
  findOrCreate<Sub_PriorityManBehavior>(flightManager);
}

std::int32_t b52Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // commands and flight stages first; a hand-over ends the cycle here
      return runInline(flightManager, 2);
    case 2:  // a live primary target close enough: level release. A distance
             // that is not a number is not "greater" and goes on to the error query.
      if (withNoError(!(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) > 18000.0f)) &&
          hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_BActions_IronBomb(id(), 10, 40, 30);
        hostApi.Sim_BActions_LevelRelease(id());
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        return kStateEnded;
      }
      return 3;
    case 3:  // the leader flies the route
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) hostApi.Sim_BActions_Navigate(id());
      return 4;
    case 4:  // the others keep trail (the host's formation type 2)
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) > 1) hostApi.Sim_Actions_SetFormationType(id(), 2, 1);
      return 5;
    case 5:  // a missile of either kind launched at us
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1 || hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropFlares(id());
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 6;
    case 6:  // a target inside the current missile's envelope
      if (hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1) hostApi.Sim_BActions_LaunchWeapon(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
