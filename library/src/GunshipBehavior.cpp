#include "library/GunshipBehavior.h"

namespace library {

namespace {
constexpr const char* kTargetTypes[] = {"Helicopter", "ArmedVehicle", "Vehicle"};
}  // namespace

// A destroyed target nearer than 6000 keeps the gunship in combat on it.
std::int32_t GunshipBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return obeyCommands(2);
    case 2:
      followPath();
      return 3;
    case 3:  // a live primary target near
      if (withNoError(primaryDistance() <= 6000.0f) && hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
      }
      return 4;
    case 4:
      keepTargetOfType(kTargetTypes);
      return 5;
    case 5:  // out of reach
      if (withNoError(range() > 6000.0f)) hostApi.Sim_BActions_NextGroundTarget(id());
      return 6;
    case 6:
      if (engaged() == 0.0f && withNoError(range() <= 5500.0f)) startCombat();
      return 7;
    case 7:  // whatever the flag
      if (targetDestroyed() && withNoError(range() >= 6000.0f)) stopAndNextGroundTarget();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
