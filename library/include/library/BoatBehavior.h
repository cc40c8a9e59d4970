#pragma once

#include "library/library_behavior.h"

namespace library {

// An armed boat: keeps an air target, the human player before any other,
// starts combat once that target is close and stops it once it is far. The
// gap between the two ranges leaves the host's combat state alone.
class BoatBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "BoatBehavior";

  static constexpr float kStartWithin = 6000.0f;  // at or within
  static constexpr float kStopBeyond = 7000.0f;   // beyond

  explicit BoatBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override {}

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
};

}  // namespace library
