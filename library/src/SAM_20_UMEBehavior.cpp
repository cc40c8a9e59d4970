#include "library/SAM_20_UMEBehavior.h"

namespace library {

// Combat is started on every update while the target is inside the limits,
// engaged or not; a destroyed target nearer than 38000 is not given up.
std::int32_t SAM_20_UMEBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a site that has lost member 1 or 2 stays silent
      if (hostApi.Sim_Conditions_IsMemberAlive(id(), 1) == 1 && hostApi.Sim_Conditions_IsMemberAlive(id(), 2) == 1) {
        return 2;
      }
      hostApi.Sim_Script_TdisableCombat(id());
      return kStateEnded;
    case 2:
      return obeyCommands(3);
    case 3:  // idle: search
      if (engaged() == 0.0f) hostApi.Sim_BActions_NextAirTarget(id());
      return 4;
    case 4:
      if (withNoError(altitude() > 150.0f) && withNoError(range() <= 36000.0f)) startCombat();
      return 5;
    case 5:  // whatever the flag
      if (withNoError(altitude() <= 100.0f) || (targetDestroyed() && withNoError(range() >= 38000.0f))) {
        stopThenClearFlag();
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
