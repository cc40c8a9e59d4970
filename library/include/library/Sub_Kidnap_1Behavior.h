#pragma once

#include "library/pursuit_behavior.h"

namespace library {

// Pursues its primary target and, on the alarm, engages it in a dogfight;
// once the primary target is down it turns on the player.
class Sub_Kidnap_1Behavior final : public PursuitBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Kidnap_1Behavior";

  explicit Sub_Kidnap_1Behavior(GenericCharacter* owner) : PursuitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
