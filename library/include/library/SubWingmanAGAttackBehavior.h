#pragma once

#include "library/wingman_family.h"

namespace library {

// Commands 3 and 4 on a target that is not an air target: dive bombing, the
// gun once the weapons are used up; control goes back on any command from 1
// to 6 and on the target's or the wingman's loss.
class SubWingmanAGAttackBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "SubWingmanAGAttackBehavior";

  explicit SubWingmanAGAttackBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t wing7Sound = 0;
};

}  // namespace library
