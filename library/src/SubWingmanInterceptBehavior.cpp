/*
 * Runs the wingman's intercept as numbered steps: step(n) tests one condition, may act, and
 * returns the next step number, so each pass walks steps 1 to 16 until kStateEnded. Early steps
 * hand control back on a kill, a lost wingman or a new wingman command. Later steps pick missiles
 * by range and then a manoeuvre by altitude. reset() only caches the Wing7 sound id that step 1
 * plays.
 */
#include "library/SubWingmanInterceptBehavior.h"

namespace library {


void SubWingmanInterceptBehavior::reset() { wing7Sound = hostApi.Sim_Behavior_GetSoundId("Wing7"); }

// Giving control back does not stop the list: the weapons and manoeuvres of
// the later steps still run in that update.
std::int32_t SubWingmanInterceptBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // target down: the call-out
      if (targetDestroyed()) {
        sound(wing7Sound);
        hostApi.Sim_BActions_ResponseVal(id());
        giveBackToRoot();
      }
      return 2;
    case 2:
      if (wingmanDestroyed()) giveBackToRoot();
      return 3;
    case 3:
      return endOnCommand(kWingmanDefendMe, 4);
    case 4:
      return endOnCommand(kWingmanGoHome, 5);
    case 5:
      return endOnCommand(kWingmanAttackTarget, 6);
    case 6:
      return endOnCommand(kWingmanPursueTarget, 7);
    case 7:
      return endOnCommand(kWingmanTacticalFormation, 8);
    case 8:
      return endOnCommand(kWingmanCloseFormation, 9);
    case 9:
      if (missedAndDrawn()) chaffAndFlares();
      return 10;
    case 10:
      if (withNoError(range() > 2000.0f)) nextMissile();
      return 11;
    case 11:
      // A launch needs both the zone check and a range under 27000, so a launch zone reported
      // beyond that range fires nothing.
      if (inLaunchZone() && withNoError(range() < 27000.0f)) hostApi.Sim_BActions_LaunchWeapon(id());
      return 12;
    case 12:  // close enough for the dispatcher's own fight
      if (withNoError(range() < 9000.0f)) {
        heatMissile();
        giveBackToRoot();
      }
      return 13;
    case 13:  // too far: back to formation
      // This is the only step here that ends the pass early, so beyond 36000 the altitude
      // manoeuvres of steps 14 to 16 are skipped.
      if (withNoError(range() > 36000.0f)) {
        hostApi.Sim_BActions_TacticalFormation(id());
        return kStateEnded;
      }
      return 14;
    case 14:
      // Steps 14 to 16 split on altitude. Above 4000, LowerThanTarget picks Himelman when it is 1
      // and Split_s when it is 0. At or below 4000, only Shandel runs.
      if (hostApi.Sim_BConditions_LowerThanTarget(id()) == 1 && withNoError(altitude() > 4000.0f)) {
        hostApi.Sim_BActions_Himelman(id());
      }
      return 15;
    case 15:
      if (hostApi.Sim_BConditions_LowerThanTarget(id()) == 0 && withNoError(altitude() > 4000.0f)) {
        hostApi.Sim_BActions_Split_s(id());
      }
      return 16;
    case 16:
      if (withNoError(altitude() <= 4000.0f)) hostApi.Sim_BActions_Shandel(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
