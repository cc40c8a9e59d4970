#pragma once

#include "library/commanded_unit.h"

namespace library {

// A surface unit that only obeys commands and follows its path.
class PasiveBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "PasiveBehavior";

  explicit PasiveBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
