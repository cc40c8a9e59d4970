/*
 * Checks the owner's pending command against five codes, one per step, in a fixed order. On the
 * first match it calls the matching host script action for this unit, clears the command and ends
 * the pass. Every step compares the same pending value, so at most one action runs per pass. Steps
 * 1 to 4 fall through to the next code when there is no match. Step 5 ends the pass either way,
 * and a code that matches none of the five is left pending.
 */
#include "library/SUB_SAM_AAA_CommandsBehavior.h"

#include "library/formation_command.h"

namespace library {

void SUB_SAM_AAA_CommandsBehavior::reset() {
}

std::int32_t SUB_SAM_AAA_CommandsBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // weapons free
      if (owner->getPendingCommand() == kWeaponFreeCommand) {
        hostApi.Sim_Script_TenableCombat(id());
        // The command is cleared before the pass ends, so a later pass does not act on the same
        // code again.
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 2;
    case 2:  // weapons safe
      if (owner->getPendingCommand() == kWeaponSafeCommand) {
        hostApi.Sim_Script_TdisableCombat(id());
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 3;
    case 3:  // explode
      if (owner->getPendingCommand() == kExplodeCommand) {
        hostApi.Sim_Script_Texplode(id());
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 4;
    case 4:  // stop: sleep
      if (owner->getPendingCommand() == kStopCommand) {
        hostApi.Sim_Script_Sleep(id());
        owner->clearPendingCommand();
        return kStateEnded;
      }
      return 5;
    case 5:  // resume: wake up; any other code stays pending
      if (owner->getPendingCommand() == kResumeMissionCommand) {
        hostApi.Sim_Script_WakeUp(id());
        owner->clearPendingCommand();
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
