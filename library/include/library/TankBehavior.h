/*
 * A tank behaviour deriving directly from LibraryBehavior, not from CommandedUnitBehavior, with
 * only its own reset and per-update step.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class TankBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "TankBehavior";

  explicit TankBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
