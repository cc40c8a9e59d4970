#pragma once

#include "library/formation_lesson.h"

namespace library {

// The first flight of the formation lesson: briefs the player who flies it
// at the start and greets him on every later update; its wingmen follow the
// strike wingman's list while the player leads them at stage 1.
class TacticalAustinBehavior final : public FormationLessonBehavior {
 public:
  static constexpr const char* kClassName = "TacticalAustinBehavior";

  explicit TacticalAustinBehavior(GenericCharacter* owner);
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
