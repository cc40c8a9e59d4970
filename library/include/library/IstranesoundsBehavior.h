#pragma once

#include "library/library_behavior.h"

namespace library {

// The player's side of the air-to-air lesson: plays the two radar-lock
// messages once the briefing is over, and records in mission variable 3
// whether the player's target fell to the gun (1.0) or another weapon (2.0).
class IstranesoundsBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "IstranesoundsBehavior";

  explicit IstranesoundsBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  bool gunSelected() const { return hostApi.Sim_Conditions_IsCurrentWeaponType(id(), "GunBullet") == 1; }
  bool targetDestroyed() const { return hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1; }

  std::int32_t radarLock_ = 0;  // "Istrane6"
  std::int32_t afterLock_ = 0;  // "Istrane7"
};

}  // namespace library
