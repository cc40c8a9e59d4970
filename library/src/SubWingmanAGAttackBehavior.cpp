#include "library/SubWingmanAGAttackBehavior.h"

namespace library {


void SubWingmanAGAttackBehavior::reset() { wing7Sound = hostApi.Sim_Behavior_GetSoundId("Wing7"); }

// The dive bomb is flown on every update that reaches step 12, also one that
// gave control back earlier.
std::int32_t SubWingmanAGAttackBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      return endOnCommand(kWingmanDefendMe, 2);
    case 2:
      return endOnCommand(kWingmanGoHome, 3);
    case 3:
      return endOnCommand(kWingmanAttackTarget, 4);
    case 4:
      return endOnCommand(kWingmanPursueTarget, 5);
    case 5:
      return endOnCommand(kWingmanTacticalFormation, 6);
    case 6:
      return endOnCommand(kWingmanCloseFormation, 7);
    case 7:  // target down: the call-out
      if (targetDestroyed()) {
        sound(wing7Sound);
        hostApi.Sim_BActions_ResponseVal(id());
        giveBackToRoot();
      }
      return 8;
    case 8:
      if (wingmanDestroyed()) giveBackToRoot();
      return 9;
    case 9:
      if (missedAndDrawn()) chaffAndFlares();
      return 10;
    case 10:  // too far: back to formation, and no attack
      if (withNoError(range() > 36000.0f)) {
        hostApi.Sim_BActions_TacticalFormation(id());
        return kStateEnded;
      }
      return 11;
    case 11:  // only a count of exactly 0 means the weapons are used up
      if (noWeaponsLeft()) gun();
      return 12;
    case 12:
      hostApi.Sim_BActions_DiveBomb(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
