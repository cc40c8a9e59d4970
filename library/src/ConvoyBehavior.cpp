#include "library/ConvoyBehavior.h"

namespace library {

namespace {
constexpr const char* kTargetTypes[] = {"ArmedVehicle", "Vehicle"};
}  // namespace

// Combat starts at 4000 or nearer and stops beyond 5000: a target in between
// keeps the state held in the engaged flag.
std::int32_t ConvoyBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return obeyCommands(2);
    case 2:
      followPath();
      return 3;
    case 3:  // a live primary target near
      if (withNoError(primaryDistance() <= 10000.0f) && hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      }
      return 4;
    case 4:
      keepTargetOfType(kTargetTypes);
      return 5;
    case 5:  // out of reach
      if (withNoError(range() >= 11000.0f)) hostApi.Sim_BActions_NextGroundTarget(id());
      return 6;
    case 6:
      if (engaged() == 0.0f && withNoError(range() <= 4000.0f)) startCombat();
      return 7;
    case 7:  // whatever the flag
      if (targetDestroyed() || withNoError(range() > 5000.0f)) stopAndNextGroundTarget();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
