#pragma once

#include "library/library_behavior.h"

namespace library {

// A unit that engages only the human player: it switches air targets until
// the target is the player, starts combat close in and stops it far out or
// against anyone else. It ignores the pending command and keeps no state.
class MissionBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "MissionBehavior";

  explicit MissionBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // Each step asks the host afresh: one host call per use.
  bool8 targetIsHuman() const { return hostApi.Sim_BConditions_TargetIsHuman(id()); }
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
};

}  // namespace library
