#include "library/AAABehavior.h"

#include "library/Sam3MilesBehavior.h"
#include "library/formation_command.h"

namespace library {

void AAABehavior::reset() {
  findOrCreate<Sam3MilesBehavior>(sam3Miles);
}

// 17 and 18 are cleared here, before the short-range list runs, so its
// command sub-behaviour only ever sees the other codes.
std::int32_t AAABehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // weapons free
      if (owner->getPendingCommand() == kWeaponFreeCommand) {
        hostApi.Sim_Script_TenableCombat(id());
        owner->clearPendingCommand();
      }
      return 2;
    case 2:  // weapons safe
      if (owner->getPendingCommand() == kWeaponSafeCommand) {
        hostApi.Sim_Script_TdisableCombat(id());
        owner->clearPendingCommand();
      }
      return 3;
    case 3:  // everything else: the short-range site
      return runInline(sam3Miles, 4);
    default:
      return kStateEnded;
  }
}

}  // namespace library
