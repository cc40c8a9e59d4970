#include "library/MissionBehavior.h"

namespace library {

void MissionBehavior::reset() {}

// Combat starts at 4000 or less and stops at 5000 or more; in between it is
// left as it is. A range that is not a number meets neither comparison.
std::int32_t MissionBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // not the player: the next air target
      if (targetIsHuman() == 0) hostApi.Sim_BActions_NextAirTarget(id());
      return 2;
    case 2:  // the player, close in: engage
      if (targetIsHuman() == 1 && withNoError(range() <= 4000.0f)) hostApi.Sim_BActions_StartCombat(id());
      return 3;
    case 3:  // whoever it is, far out: disengage
      if (withNoError(range() >= 5000.0f)) hostApi.Sim_BActions_StopCombat(id());
      return 4;
    case 4:  // still not the player: disengage
      if (targetIsHuman() == 0) hostApi.Sim_BActions_StopCombat(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
