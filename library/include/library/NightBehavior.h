#pragma once

#include "library/library_behavior.h"

namespace library {

// The instructor of the night lesson, on the player's own aircraft: one
// message once the aircraft is up with its gear raised, and the same message
// again when the lesson's climb phase (mission variable 1 at 1.0) is reached.
class NightBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "NightBehavior";

  explicit NightBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t soundId = 0;  // "Dunmoral3"
};

}  // namespace library
