#include "library/VessleBehavior.h"

namespace library {

namespace {
constexpr const char* kTargetTypes[] = {"ArmedBoat", "Boat"};
}  // namespace

// The target work comes before the commands; the range is asked anew in
// each step, so one update may ask it three times.
std::int32_t VessleBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the primary target near, destroyed or not
      if (withNoError(primaryDistance() <= 10000.0f)) hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      return 2;
    case 2:
      keepTargetOfType(kTargetTypes);
      return 3;
    case 3:  // out of reach
      if (withNoError(range() >= 9000.0f)) hostApi.Sim_BActions_NextGroundTarget(id());
      return 4;
    case 4:
      return obeyCommands(5);
    case 5:
      if (engaged() == 0.0f && withNoError(range() <= 9000.0f)) {
        startCombat();
        return kStateEnded;
      }
      return 6;
    case 6:  // whatever the flag
      if (targetDestroyed() || withNoError(range() > 10000.0f)) {
        stopAndNextGroundTarget();
        return kStateEnded;
      }
      return 7;
    case 7:
      followPath();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
