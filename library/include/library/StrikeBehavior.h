#pragma once

#include "library/library_behavior.h"

namespace library {

// A generic strike aircraft: handed over to the leader's list in formation
// position 1, to the wingman's in any position above it.
class StrikeBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "StrikeBehavior";

  explicit StrikeBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The owner's, shared with its other library behaviours; never ours to destroy.
  Behavior* leader = nullptr;
  Behavior* wingman = nullptr;
};

}  // namespace library
