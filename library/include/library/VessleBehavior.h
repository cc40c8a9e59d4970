#pragma once

#include "library/commanded_unit.h"

namespace library {

// A ship that fights boats; it follows its path only in an update in which
// its combat state did not change.
class VessleBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "VessleBehavior";

  explicit VessleBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
