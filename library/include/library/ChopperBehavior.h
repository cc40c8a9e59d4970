/*
 * Declares a library behaviour named "ChopperBehavior" for an owner character, overriding reset
 * and step and holding no state of its own.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class ChopperBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "ChopperBehavior";

  explicit ChopperBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
