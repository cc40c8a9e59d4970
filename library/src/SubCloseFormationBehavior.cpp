/*
 * Keeps the wingman in close formation. Steps 1 to 5 each check one other wingman command through
 * endOnCommand and continue. Step 6 gives control back when the wingman is destroyed. Step 7
 * requests close formation on every pass that reaches it.
 */
#include "library/SubCloseFormationBehavior.h"

namespace library {


void SubCloseFormationBehavior::reset() {}

// The formation is flown also in the update that gives control back.
std::int32_t SubCloseFormationBehavior::step(std::int32_t n) {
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
      // The pass is not ended here, so step 7 still runs afterwards.
      if (wingmanDestroyed()) giveBackToRoot();
      return 7;
    case 7:
      hostApi.Sim_BActions_CloseFormation(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
