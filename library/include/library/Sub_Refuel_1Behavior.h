/*
 * A refuelling sub-behaviour that asks the host for its formation's size and whether a given
 * member is refuelling, and marks the owner refuelled in kCharVarRefuelled.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Refuel_1Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Refuel_1Behavior";

  explicit Sub_Refuel_1Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t size() const { return hostApi.Sim_Conditions_GetFormationSize(id()); }
  bool8 memberRefuelling(std::int32_t member) const {
    return hostApi.Sim_Conditions_IsMemberRefueling(id(), member);
  }
  // Sets the flag to 1.0; nothing in this class clears it.
  void markRefuelled() const { owner->setCharacterVariable(kCharVarRefuelled, 1.0f); }
};

}  // namespace library
