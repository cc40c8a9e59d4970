/*
 * A designation sub-behaviour: it reads the target's range from the host at each use and sets the
 * owner's kCharVarTvAttack flag, which other behaviours of the same owner can read too.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Lase_TargetBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Lase_TargetBehavior";

  explicit Sub_Lase_TargetBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  // kCharVarTvAttack: a TV attack or a designation is under way.
  float tvFlag() const { return owner->getCharacterVariable(kCharVarTvAttack); }
  void setTvFlag(float value) const { owner->setCharacterVariable(kCharVarTvAttack, value); }

  Behavior* wingCommands = nullptr;
  Behavior* dogfight = nullptr;
  // Sound handle, zero until set.
  std::int32_t wing12Sound = 0;
};

}  // namespace library
