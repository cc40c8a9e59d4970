#pragma once

#include "library/pursuit_behavior.h"

namespace library {

// Navigates until the alarm, then dogfights its secondary target (alarm 1.0)
// or its primary target (2.0); once the primary target is down it turns on
// the secondary one.
class Sub_Kidnap_2Behavior final : public PursuitBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Kidnap_2Behavior";

  explicit Sub_Kidnap_2Behavior(GenericCharacter* owner) : PursuitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
