/*
 * Declares a library behaviour named "NavigateBehavior" for an owner character, overriding reset
 * and step and holding one sub-behaviour pointer, priorityMan, null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class NavigateBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "NavigateBehavior";

  explicit NavigateBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* priorityMan = nullptr;
};

}  // namespace library
