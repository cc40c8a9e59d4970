#pragma once

#include "library/wingman_family.h"

namespace library {

// Commands 1, and 3 or 4 on an air target: missiles by range and manoeuvres
// by the target's altitude; control goes back on the target's or the
// wingman's loss, on any command from 1 to 6, and after a heat missile fired
// within 9000.0.
class SubWingmanInterceptBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "SubWingmanInterceptBehavior";

  explicit SubWingmanInterceptBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t wing7Sound = 0;
};

}  // namespace library
