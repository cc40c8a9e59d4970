#include "library/SAM_PLAYER_5Behavior.h"

namespace library {

void SAM_PLAYER_5Behavior::reset() {}

// Between 9000 and 10000 neither start nor stop: the engaged flag holds.
// The start does not ask for the player, and the stop at 10000 or more
// comes whether the site is engaged or not.
std::int32_t SAM_PLAYER_5Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // keep the target on the player, and near
      if (engaged() == 0.0f && hostApi.Sim_BConditions_TargetIsHuman(id()) == 0) {
        hostApi.Sim_BActions_NextAirTarget(id());
      } else if (withNoError(range() > 14000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 2;
    case 2:  // start combat (a range that is not a number is not above 9000)
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 120.0f) && withNoError(!(range() > 9000.0f))) {
        hostApi.Sim_BActions_StartCombat(id());
        setEngaged(1.0f);
        return kStateEnded;
      }
      return 3;
    case 3:  // stop combat: the target is down while engaged, or it is far
      if ((engaged() == 1.0f && hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) ||
          withNoError(range() >= 10000.0f)) {
        hostApi.Sim_BActions_StopCombat(id());
        setEngaged(0.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
