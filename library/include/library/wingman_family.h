// What the wingman-command family shares beyond the library frame: the
// player's commands acknowledged and answered by giving control back, and the
// queries its step lists ask. Speed, fuel and the random draw are used as the
// host returns them; a range or an altitude only with no error reported.
#pragma once

#include <cstdint>

#include "library/library_behavior.h"
#include "library/wingman_command.h"

namespace library {

using runtime::Behavior;
using runtime::GenericCharacter;
using runtime::hostApi;
using runtime::kStateEnded;

class WingmanFamilyBehavior : public library::LibraryBehavior {
 protected:
  using LibraryBehavior::LibraryBehavior;

  bool lastCommandIs(std::int32_t command) const { return hostApi.Sim_BConditions_LastWingmanCommand(id()) == command; }
  void acknowledgeCommand() const { hostApi.Sim_Actions_ResetWingmanCommand(id()); }
  // A sub-behaviour's answer to the player's command `command`: acknowledged,
  // and control goes back to the root. The list goes on at `next` either way.
  std::int32_t endOnCommand(std::int32_t command, std::int32_t next) {
    if (lastCommandIs(command)) {
      acknowledgeCommand();
      giveBackToRoot();
    }
    return next;
  }

  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  float altitude() const { return hostApi.Sim_BConditions_TargetAltitude(id()); }
  bool targetDestroyed() const { return hostApi.Sim_BConditions_TargetDestroyed(id()) == 1; }
  bool wingmanDestroyed() const { return hostApi.Sim_BConditions_WingmanDistroyed(id()) == 1; }
  bool wingmanAlive() const { return hostApi.Sim_BConditions_WingmanDistroyed(id()) == 0; }
  bool inLaunchZone() const { return hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1; }
  bool noWeaponsLeft() const { return hostApi.Sim_BConditions_WeaponCount(id()) == 0; }
  // Now and then, after a weapon fired at the target has missed.
  bool missedAndDrawn() const {
    return hostApi.Sim_BConditions_Random(id()) > 25.0f && hostApi.Sim_BConditions_TargetMissed(id()) == 1;
  }
  void chaffAndFlares() const {
    hostApi.Sim_BActions_DropChaff(id());
    hostApi.Sim_BActions_DropFlares(id());
  }
  void heatMissile() const { hostApi.Sim_BActions_HeatMissile(id(), 1, 0, 20); }
  void nextMissile() const { hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15); }
  void gun() const { hostApi.Sim_BActions_Gun(id(), 80, 0, 0); }
};

}  // namespace library
