#include "library/Sub_CoPilotBehavior.h"

namespace library {

void Sub_CoPilotBehavior::reset() {}

std::int32_t Sub_CoPilotBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the aircraft's own list runs again next update, and hands over here while the player flies
      if (kBuildSwitch) giveBackToRoot();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
