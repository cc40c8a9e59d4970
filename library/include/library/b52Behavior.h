#pragma once

#include "library/library_behavior.h"

namespace library {

// A heavy bomber: the flight manager first, then a level iron-bomb release on
// a live primary target close enough; otherwise the leader flies the route,
// the others keep trail, countermeasures against a launched missile, and a
// shot at a target inside the current missile's envelope.
class b52Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "b52Behavior";

  explicit b52Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The owner's, shared with its other library behaviours; never ours to destroy.
  Behavior* flightManager = nullptr;
};

}  // namespace library
