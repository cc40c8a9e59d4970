#pragma once

#include "library/library_behavior.h"

namespace library {

// A flight leader that waits for the mission script to give its flight a role
// in mission variable 1: patrol at 1.0, strike at 2.0. A player-flown leader
// is given to the player while it waits, which puts the module on strike.
class WaitTillReactLeaderBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "WaitTillReactLeaderBehavior";

  explicit WaitTillReactLeaderBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* cap1 = nullptr;
  Behavior* agBlue1 = nullptr;
};

}  // namespace library
