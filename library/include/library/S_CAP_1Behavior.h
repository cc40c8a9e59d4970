/*
 * A patrol behaviour that resets and steps like the other library behaviours, and keeps four other
 * behaviours as pointers, each null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class S_CAP_1Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "S_CAP_1Behavior";

  explicit S_CAP_1Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* coPilot = nullptr;
  Behavior* priorityMan = nullptr;
  Behavior* dogfight = nullptr;
  Behavior* brakeSam = nullptr;
};

}  // namespace library
