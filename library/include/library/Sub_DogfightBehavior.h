/*
 * A dogfight sub-behaviour that asks the host for the current target's range at each use, and
 * keeps two other behaviours as pointers, null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_DogfightBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_DogfightBehavior";

  explicit Sub_DogfightBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }

  Behavior* coPilot = nullptr;
  Behavior* wingCommands = nullptr;
};

}  // namespace library
