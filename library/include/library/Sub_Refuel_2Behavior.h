/*
 * A refuelling sub-behaviour working from the host's formation position, formation size, nearest
 * tanker distance and per-member refuelling state; it keeps wingCommands, null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Refuel_2Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Refuel_2Behavior";

  explicit Sub_Refuel_2Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t position() const { return hostApi.Sim_Conditions_GetMyFormationPosition(id()); }
  std::int32_t size() const { return hostApi.Sim_Conditions_GetFormationSize(id()); }
  // The flag goes to the host unchanged.
  std::int32_t tankerDistance(std::int32_t flag) const {
    return hostApi.Sim_Conditions_GetNearestTankerDistance(id(), flag);
  }
  bool8 memberRefuelling(std::int32_t member) const {
    return hostApi.Sim_Conditions_IsMemberRefueling(id(), member);
  }
  // The refuelled flag is set before giveBackToRoot, so whatever runs after the hand-back already
  // sees 1.0.
  void finish() {
    owner->setCharacterVariable(kCharVarRefuelled, 1.0f);
    giveBackToRoot();
  }

  Behavior* wingCommands = nullptr;
};

}  // namespace library
