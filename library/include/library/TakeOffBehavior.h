#pragma once

#include "library/library_behavior.h"

namespace library {

// The instructor of the take-off lesson, on the trainee's aircraft: moves the
// lesson stage (mission variable 1) by height above ground and gear, and plays
// the taxi-speed message once (mission variable 2).
class TakeOffBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "TakeOffBehavior";

  explicit TakeOffBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t soundId = 0;  // "Rinsolt9"
};

}  // namespace library
