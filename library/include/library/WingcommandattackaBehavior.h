#pragma once

#include "library/wingman_family.h"

namespace library {

// The close air-to-air attack the dispatcher hands over to within 9000.0:
// dog chase, missiles, the gun within 2000.0; control goes back on any
// command from 1 to 6, and silently when the target is down on an update
// whose random draw exceeds 25.0.
class WingcommandattackaBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "WingcommandattackaBehavior";

  explicit WingcommandattackaBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
