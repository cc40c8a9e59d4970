/*
 * Gives control straight back to the root on the first step, then ends the pass.
 */
#include "library/SubTacticalBehavior.h"

namespace library {

void SubTacticalBehavior::reset() {}

std::int32_t SubTacticalBehavior::step(std::int32_t n) {
  if (n == 1) giveBackToRoot();
  return kStateEnded;
}

}  // namespace library
