#pragma once

#include <array>

#include "library/library_behavior.h"

namespace library {

// The instructor of the touchdown lesson, on the player's own aircraft: speaks
// its advice, keeps its counters and once-flags in the owner's character
// variables, records the errors made at the standstill in mission variables 2
// to 5 and passes or fails the mission.
class LandingBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "LandingBehavior";

  explicit LandingBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  enum Sound : std::size_t {
    kSayGearUpWarning,   // "Vantor3621"
    kSaySlowApproach,    // "Vantor3624"
    kSayGearDown1,       // "Vantor3619"
    kSayGearDown2,       // "Vantor3620"
    kSayGearDown3,       // "Vantor3618"
    kSayPassed,          // "Vantor3612"
    kSayShortFinal,      // "Vantor3627"
    kSayTouchdown,       // "Vantor3623"
    kSayTooLate,         // "Vantor3628"
    kSayFailed,          // "Vantor3629"
    kSayTooFast,         // "Vantor3630"
    kSoundCount
  };

  float velocity() const { return hostApi.Sim_BConditions_Velocity(id()); }
  float altitude() const { return hostApi.Sim_BConditions_EntityAltitude(id()); }
  float damage() const { return hostApi.Sim_BConditions_DamageValue(id()); }
  std::int32_t agl() const { return hostApi.Sim_Conditions_GetAGL(id()); }
  bool gearDown(int answer) const { return hostApi.Sim_Conditions_IsGearDown(id()) == answer; }
  void play(Sound s, double delay) const { hostApi.Sim_Actions_PlaySound(id(), sounds_[s], delay, 1); }

  std::array<std::int32_t, kSoundCount> sounds_{};
};

}  // namespace library
