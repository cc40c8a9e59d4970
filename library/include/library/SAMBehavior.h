#pragma once

#include "library/library_behavior.h"

namespace library {

// A generic SAM site: the ten-mile site's list, run inline on every update,
// so that this behaviour stays on top and ends the cycle once after it.
class SAMBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "SAMBehavior";

  explicit SAMBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The owner's, shared with its other library behaviours; never ours to destroy.
  Behavior* site = nullptr;
};

}  // namespace library
