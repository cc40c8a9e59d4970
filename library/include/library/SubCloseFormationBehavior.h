#pragma once

#include "library/wingman_family.h"

namespace library {

// Command 6: close formation until another command from 1 to 5 or the loss
// of the wingman; command 6 again changes nothing.
class SubCloseFormationBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "SubCloseFormationBehavior";

  explicit SubCloseFormationBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
