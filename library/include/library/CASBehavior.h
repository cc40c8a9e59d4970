/*
 * Declares a library behaviour named "CASBehavior" for an owner character, overriding reset and
 * step and holding two sub-behaviour pointers, both null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class CASBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "CASBehavior";

  explicit CASBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* cas1 = nullptr;
  Behavior* cas2 = nullptr;
};

}  // namespace library
