/*
 * A strike sub-behaviour written in the terms of the strike lists: the current target's range and
 * kind, the distance to the primary target, and the owner's weapon-committed flag. It keeps six
 * other behaviours as pointers, each null until set, and one sound handle.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_AG_Blue_1Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_AG_Blue_1Behavior";

  explicit Sub_AG_Blue_1Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The terms the strike lists are written in, each one host call or
  // variable access.
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  float primaryDistance() const { return hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()); }
  bool8 airTarget() const { return hostApi.Sim_BConditions_TargetIsAnAirTarget(id()); }
  float weaponCommitted() const { return owner->getCharacterVariable(kCharVarWeaponCommitted); }
  // Writes a character variable of the owner, so other behaviours of the owner that read
  // kCharVarWeaponCommitted see the new value.
  void setWeaponCommitted(float value) { owner->setCharacterVariable(kCharVarWeaponCommitted, value); }

  Behavior* coPilot = nullptr;
  Behavior* wingCommands = nullptr;
  Behavior* priorityMan = nullptr;
  Behavior* dogfight = nullptr;
  Behavior* tv = nullptr;
  Behavior* brakeSam = nullptr;
  // Sound handle, zero until set.
  std::int32_t letsRollSound = 0;
};

}  // namespace library
