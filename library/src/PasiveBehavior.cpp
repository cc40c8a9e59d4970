/*
 * Each update runs obeyCommands, goes on to step 2 to follow the path, then ends.
 */
#include "library/PasiveBehavior.h"

namespace library {

std::int32_t PasiveBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return obeyCommands(2);
    case 2:
      followPath();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
