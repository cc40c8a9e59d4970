#pragma once

#include "library/wingman_family.h"

namespace library {

// Command 5: gives control back in its first update, so that the dispatcher's
// own list flies the tactical formation from the next update on.
class SubTacticalBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "SubTacticalBehavior";

  explicit SubTacticalBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
