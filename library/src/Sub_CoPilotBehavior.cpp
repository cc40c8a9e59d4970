#include "library/Sub_CoPilotBehavior.h"

namespace library {

void Sub_CoPilotBehavior::reset() {
}

std::int32_t Sub_CoPilotBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
