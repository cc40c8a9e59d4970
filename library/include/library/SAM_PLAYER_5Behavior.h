#pragma once

#include "library/library_behavior.h"

namespace library {

// An air-defence site that hunts for the human player: while idle it moves
// its air target on until the target is the player, and starts and stops
// combat by the target's altitude and range; kCharVarEngaged holds the state.
class SAM_PLAYER_5Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "SAM_PLAYER_5Behavior";

  explicit SAM_PLAYER_5Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  float engaged() const { return owner->getCharacterVariable(kCharVarEngaged); }
  void setEngaged(float value) const { owner->setCharacterVariable(kCharVarEngaged, value); }
};

}  // namespace library
