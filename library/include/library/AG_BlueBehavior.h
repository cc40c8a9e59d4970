/*
 * Declares a library behaviour named "AG_BlueBehavior" for an owner character, overriding reset
 * and step and holding two sub-behaviour pointers, both null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class AG_BlueBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "AG_BlueBehavior";

  explicit AG_BlueBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* agBlue1 = nullptr;
  Behavior* agBlue2 = nullptr;
};

}  // namespace library
