#pragma once

#include "library/commanded_unit.h"

namespace library {

// A ground convoy: follows its path, locks on a live primary target that is
// near, and fights armed vehicles and vehicles by target range.
class ConvoyBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "ConvoyBehavior";

  explicit ConvoyBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
