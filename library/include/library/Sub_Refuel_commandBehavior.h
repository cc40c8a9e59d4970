/*
 * A refuel-command sub-behaviour that asks the host whether a given formation member is
 * refuelling, and keeps wingCommands, null until set, beside its own reset and step.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Refuel_commandBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Refuel_commandBehavior";

  explicit Sub_Refuel_commandBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  bool8 memberRefuelling(std::int32_t member) const {
    return hostApi.Sim_Conditions_IsMemberRefueling(id(), member);
  }

  Behavior* wingCommands = nullptr;
};

}  // namespace library
