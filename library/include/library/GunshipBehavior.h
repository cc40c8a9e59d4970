#pragma once

#include "library/commanded_unit.h"

namespace library {

// A gunship: the convoy's list with shorter ranges, helicopters first among
// its targets, and a stop only for a destroyed target that is also far.
class GunshipBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "GunshipBehavior";

  explicit GunshipBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
