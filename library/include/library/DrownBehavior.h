#pragma once

#include "library/library_behavior.h"

namespace library {

// A target drone of the air-to-air lesson: flies straight when slow, holds
// position or forms up as mission variable 2 says, and warns the player once
// of a launched missile during the radar-lock part of the lesson.
class DrownBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "DrownBehavior";

  explicit DrownBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t missileWarning_ = 0;  // "Istrane10"
};

}  // namespace library
