// The commands a kEventCommand record carries to a character's pendingCommand
// (0 = none). Aircraft act on them in Sub_PriorityManBehavior, SAM and AAA
// sites in SUB_SAM_AAA_CommandsBehavior; a code a behaviour does not act on
// stays pending.
#pragma once

#include <cstdint>

namespace library {

enum FormationCommand : std::int32_t {
  kAttackPlayerCommand = 6,
  kDoCapCommand = 7,
  kDoCasCommand = 8,
  kExplodeCommand = 9,
  kGoHomeCommand = 10,
  kNavigateCommand = 11,
  kOrbitCommand = 12,
  kResumeMissionCommand = 13,
  kStopCommand = 14,
  kStrikeCommand = 15,
  kTakeoffCommand = 16,
  kWeaponFreeCommand = 17,
  kWeaponSafeCommand = 18,
};

}  // namespace library
