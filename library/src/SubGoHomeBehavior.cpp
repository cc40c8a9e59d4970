/*
 * Flies the wingman home until the player gives a different wingman command. endOnCommand compares
 * the last wingman command with one code. On a match it resets that command and gives control back
 * to the root. It always returns next, so all six steps run on each pass.
 */
#include "library/SubGoHomeBehavior.h"

#include "library/wingman_command.h"

namespace library {

void SubGoHomeBehavior::reset() {}

// The result is always next, whether or not the code matched.
std::int32_t SubGoHomeBehavior::endOnCommand(std::int32_t command, std::int32_t next) {
  if (hostApi.Sim_BConditions_LastWingmanCommand(id()) == command) {
    hostApi.Sim_Actions_ResetWingmanCommand(id());
    giveBackToRoot();
  }
  return next;
}

std::int32_t SubGoHomeBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player calls the wingman back
      return endOnCommand(kWingmanDefendMe, 2);
    case 2:
      return endOnCommand(kWingmanAttackTarget, 3);
    case 3:
      return endOnCommand(kWingmanPursueTarget, 4);
    case 4:
      return endOnCommand(kWingmanTacticalFormation, 5);
    case 5:
      return endOnCommand(kWingmanCloseFormation, 6);
    case 6:  // going home goes on in the pass that ends it
      // Going home is requested only when kBuildSwitch is set.
      if (kBuildSwitch) hostApi.Sim_BActions_GoHome(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
