#include "library/BoatBehavior.h"

namespace library {

// Every decision is taken afresh from the host: the boat keeps nothing.
std::int32_t BoatBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player stays the target; anyone else is replaced
      if (hostApi.Sim_BConditions_TargetIsHuman(id()) == 0) hostApi.Sim_BActions_NextAirTarget(id());
      return 2;
    case 2:
      if (range() > kStartWithin) return 3;
      if (hostApi.Sim_Conditions_GetLastBehaviorApiError() != 0) return 3;
      hostApi.Sim_BActions_StartCombat(id());
      return kStateEnded;
    case 3:  // the range is asked again: the start test may have failed on an error
      if (withNoError(range() > kStopBeyond)) hostApi.Sim_BActions_StopCombat(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
