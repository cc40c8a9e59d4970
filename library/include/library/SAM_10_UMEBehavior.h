#pragma once

#include "library/commanded_unit.h"

namespace library {

// A fixed SAM site: while formation members 1 and 2 of the site live it obeys
// commands and engages air targets by altitude and range; once either is
// lost it only disables combat, on every update, whatever is pending.
class SAM_10_UMEBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "SAM_10_UMEBehavior";

  explicit SAM_10_UMEBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
