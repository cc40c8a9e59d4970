/*
 * Runs a wingman's attack list in step order: after a destroyed target it may give control back,
 * then six wingman commands are checked, then it chases the target, uses missile or gun depending
 * on range around 2000, launches in the zone and drops chaff and flares when missed.
 */
#include "library/WingcommandattackaBehavior.h"

namespace library {


void WingcommandattackaBehavior::reset() {}

std::int32_t WingcommandattackaBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      // A random value above 25 gates the give-back, and even then the list goes on to step 2 in
      // this cycle.
      if (hostApi.Sim_BConditions_Random(id()) > 25.0f && targetDestroyed()) giveBackToRoot();
      return 2;
    case 2:
      return endOnCommand(kWingmanDefendMe, 3);
    case 3:
      return endOnCommand(kWingmanGoHome, 4);
    case 4:
      return endOnCommand(kWingmanAttackTarget, 5);
    case 5:
      return endOnCommand(kWingmanPursueTarget, 6);
    case 6:
      return endOnCommand(kWingmanTacticalFormation, 7);
    case 7:
      return endOnCommand(kWingmanCloseFormation, 8);
    case 8:  // out of sight
      if (hostApi.Sim_BConditions_LineOfSight(id()) == 0) hostApi.Sim_Actions_DropFuelTanks(id());
      return 9;
    case 9:
      hostApi.Sim_BActions_DogChase(id());
      return 10;
    case 10:  // beyond gun range with the weapon used up (a count of exactly 0)
      if (withNoError(range() > 2000.0f) && noWeaponsLeft()) nextMissile();
      return 11;
    case 11:  // exactly 2000.0 is neither missile nor gun range
      if (withNoError(range() < 2000.0f)) gun();
      return 12;
    case 12:
      if (inLaunchZone()) hostApi.Sim_BActions_LaunchWeapon(id());
      return 13;
    case 13:
      if (missedAndDrawn()) chaffAndFlares();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
