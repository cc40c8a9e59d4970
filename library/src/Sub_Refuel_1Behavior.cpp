#include "library/Sub_Refuel_1Behavior.h"

namespace library {

void Sub_Refuel_1Behavior::reset() {
}

std::int32_t Sub_Refuel_1Behavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
