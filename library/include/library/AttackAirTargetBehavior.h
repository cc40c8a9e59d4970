/*
 * Declares a library behaviour named "AttackAirTargetBehavior" for an owner character, overriding
 * reset and step and holding no state of its own.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class AttackAirTargetBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "AttackAirTargetBehavior";

  explicit AttackAirTargetBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
