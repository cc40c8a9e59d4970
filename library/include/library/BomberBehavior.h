#pragma once

#include "library/library_behavior.h"

namespace library {

// A generic bomber: hands itself over to the heavy-bomber list on its first
// update, which flies it from then on.
class BomberBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "BomberBehavior";

  explicit BomberBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The owner's, shared with its other library behaviours; never ours to destroy.
  Behavior* bomber = nullptr;
};

}  // namespace library
