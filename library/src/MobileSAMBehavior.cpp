#include "library/MobileSAMBehavior.h"

namespace library {

// Combat starts from altitude 150 within 9000 and stops at 120 or lower, on a
// destroyed target or from 9000 on: a target between 120 and 150 is neither
// engaged nor given up.
std::int32_t MobileSAMBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return obeyCommands(2);
    case 2:  // idle: search
      if (engaged() == 0.0f) hostApi.Sim_BActions_NextAirTarget(id());
      return 3;
    case 3:
      if (engaged() == 0.0f && withNoError(altitude() >= 150.0f) && withNoError(range() <= 9000.0f)) {
        startCombat();
        return kStateEnded;
      }
      return 4;
    case 4:  // whatever the flag
      if (withNoError(altitude() <= 120.0f) || targetDestroyed() || withNoError(range() >= 9000.0f)) {
        stopAndNextAirTarget();
      }
      return 5;
    case 5:
      followPath();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
