#pragma once

#include "library/formation_lesson.h"

namespace library {

// The second flight of the formation lesson (stage 2); its wingmen follow the
// close-air-support wingman's list while the player leads them.
class TacticalBuickBehavior final : public FormationLessonBehavior {
 public:
  static constexpr const char* kClassName = "TacticalBuickBehavior";

  explicit TacticalBuickBehavior(GenericCharacter* owner);
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
