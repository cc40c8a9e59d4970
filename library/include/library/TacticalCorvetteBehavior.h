#pragma once

#include "library/formation_lesson.h"

namespace library {

// The third flight of the formation lesson (stage 3); its wingmen follow the
// strike wingman's list while the player leads them.
class TacticalCorvetteBehavior final : public FormationLessonBehavior {
 public:
  static constexpr const char* kClassName = "TacticalCorvetteBehavior";

  explicit TacticalCorvetteBehavior(GenericCharacter* owner);
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
