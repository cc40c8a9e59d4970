#include "library/DMZBehavior.h"

#include "library/SubWingmanAttackAABehavior.h"
#include "library/wingman_command.h"

namespace library {

void DMZBehavior::reset() {
  findOrCreate<SubWingmanAttackAABehavior>(wingmanAttack);
}

// The mode steps do not end the pass, so a fighter in either mode still
// attacks. A distance that is not a number is "not above" every limit.
std::int32_t DMZBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // mode home
      if (GenericCharacter::getMissionVariable(kZoneMode) == 1.0f) hostApi.Sim_BActions_GoHome(id());
      return 2;
    case 2:  // mode route
      if (GenericCharacter::getMissionVariable(kZoneMode) == 2.0f) {
        hostApi.Sim_BActions_Waypoint(id());
        hostApi.Sim_BActions_Navigate(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 3;
    case 3:  // threatened and warned: every fighter of the module to the route
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 9000) && warning() == 1) {
        GenericCharacter::setMissionVariable(kZoneMode, 2.0f);
        return kStateEnded;
      }
      return 4;
    case 4:  // leader attack
      if (withNoError(!(primaryDistance() > 27000.0f)) && position() == 1) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        hostApi.Sim_BActions_Shandel(id());
      }
      return 5;
    case 5:  // wingmen join in a wedge while far out
      if (withNoError(primaryDistance() > 4000.0f) && position() > 1) {
        hostApi.Sim_Actions_SetFormationType(id(), kHostFormationWedge, 1);
      }
      return 6;
    case 6:  // close attack, unwarned
      if (withNoError(!(primaryDistance() > 4000.0f)) && warning() == 0) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        return runInline(wingmanAttack, 7);
      }
      return 7;
    default:
      return kStateEnded;
  }
}

}  // namespace library
