/*
 * A sub-behaviour holding seven other behaviours as pointers, among them takeof, goHome, dogfight,
 * holdPosition, bugOut and refuel, each null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_PriorityManBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_PriorityManBehavior";

  explicit Sub_PriorityManBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* takeof = nullptr;
  Behavior* goHome = nullptr;
  Behavior* dogfight = nullptr;
  Behavior* holdPosition = nullptr;
  Behavior* coPilot = nullptr;
  Behavior* bugOut = nullptr;
  Behavior* refuel = nullptr;
};

}  // namespace library
