#pragma once

#include "library/formation_lesson.h"

namespace library {

// The fourth flight of the formation lesson (stage 4); its wingmen follow the
// strike wingman's list while the player leads them.
class TacticalDodgeBehavior final : public FormationLessonBehavior {
 public:
  static constexpr const char* kClassName = "TacticalDodgeBehavior";

  explicit TacticalDodgeBehavior(GenericCharacter* owner);
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
