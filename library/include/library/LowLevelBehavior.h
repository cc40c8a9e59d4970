// The instructor of the low-level lesson, on the lesson aircraft "Austin1".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "library/library_behavior.h"

namespace library {

// Watches the aircraft's waypoint, its height above ground and its distances
// to its two targets; plays the lesson's sounds and keeps the lesson in
// mission variables 1 to 8 and 10, which the module's check loop reads, and
// in the owner's character variable 1 (the low pass at the primary target).
// The object holds only its sound ids, so a second attach goes on with the
// lesson where it stood.
class LowLevelBehavior final : public library::LibraryBehavior {
 public:
  static constexpr const char* kClassName = "LowLevelBehavior";

  explicit LowLevelBehavior(runtime::GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  enum Sound : std::size_t {
    kSayWaypointOne,      // "Quillan5"
    kSayStageOne,         // "Plendis14"
    kSayTooHighWarning,   // "Quillan21"
    kSayTooHighReminder,  // "Quillan22"
    kSayStageTwo,         // "Quillan6"
    kSayStageThree,       // "Quillan10"
    kSayLowPass,          // "Quillan12"
    kSayLowAtSecondary,   // "General_32"
    kSoundCount
  };

  // Each comparison asks the host anew.
  std::int32_t waypoint() const { return runtime::hostApi.Sim_BConditions_CurrentWayPoint(id()); }
  bool waypointWithin(std::int32_t first, std::int32_t last) const { return waypoint() >= first && waypoint() <= last; }
  std::int32_t agl() const { return runtime::hostApi.Sim_Conditions_GetAGL(id()); }
  void play(Sound s, double value = 0.0) const { runtime::hostApi.Sim_Actions_PlaySound(id(), sounds_[s], value, 1); }

  std::array<std::int32_t, kSoundCount> sounds_{};
};

}  // namespace library
