#include "library/SubGoHomeBehavior.h"

namespace library {

void SubGoHomeBehavior::reset() {
}

std::int32_t SubGoHomeBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
