#pragma once

#include "library/commanded_unit.h"

namespace library {

// A mobile SAM launcher: searches the air while idle, starts and stops
// combat by the target's altitude and range, and follows its path unless it
// has just started combat.
class MobileSAMBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "MobileSAMBehavior";

  explicit MobileSAMBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
