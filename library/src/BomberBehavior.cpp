/*
 * Hands every update over to the owner's b52Behavior, found or created at reset.
 */
#include "library/BomberBehavior.h"

#include "library/b52Behavior.h"

namespace library {

void BomberBehavior::reset() { findOrCreate<b52Behavior>(bomber); }

std::int32_t BomberBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return handOver(bomber);
    default:
      return kStateEnded;
  }
}

}  // namespace library
