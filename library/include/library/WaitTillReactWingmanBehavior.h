#pragma once

#include "library/library_behavior.h"

namespace library {

// A wingman that keeps formation until the mission script gives its flight a
// role in mission variable 1: patrol by formation position at 1.0, strike at
// 2.0. A player-flown wingman is given to the player at once, which puts the
// module on strike.
class WaitTillReactWingmanBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "WaitTillReactWingmanBehavior";

  explicit WaitTillReactWingmanBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* cap2 = nullptr;
  Behavior* cap3 = nullptr;
  Behavior* agBlue2 = nullptr;
};

}  // namespace library
