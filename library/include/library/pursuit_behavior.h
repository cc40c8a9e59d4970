// What the two air-to-air pursuit behaviours share: the owner's dogfight
// behaviour they switch to, and the tests of their common steps. The alarm
// that switches them is mission variable 1, which the mission's events set
// as well; nothing here clears it.
#pragma once

#include "library/library_behavior.h"

namespace library {

class PursuitBehavior : public LibraryBehavior {
 public:
  // Takes the owner's dogfight behaviour as it is, or creates and resets one.
  void reset() override;

 protected:
  PursuitBehavior(GenericCharacter* owner, const char* className) : LibraryBehavior(owner, className) {}

  // Host bytes count only at exactly 1 (true) and exactly 0 (false).
  bool primaryDestroyed() const { return hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1; }
  bool primaryAlive() const { return hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 0; }
  // A missile is closing from more than 8000 away; the error and the launch
  // are asked only for such a distance.
  bool farMissileLaunched() const {
    return withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) > kFarMissile) &&
           hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1;
  }
  // The secondary target is 1850 or less away; the error is asked only then.
  bool secondaryClose() const {
    return withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= kCloseSecondary);
  }

  static float alarm() { return GenericCharacter::getMissionVariable(kAlarmVariable); }
  static void raiseAlarm() { GenericCharacter::setMissionVariable(kAlarmVariable, kAlarmRaised); }

  static constexpr int kAlarmVariable = 1;
  static constexpr float kAlarmRaised = 1.0f;
  // Only Sub_Kidnap_2Behavior answers this one: it engages its primary target.
  static constexpr float kAlarmPrimary = 2.0f;

  Behavior* dogfight = nullptr;

 private:
  static constexpr std::int32_t kFarMissile = 8000;
  static constexpr std::int32_t kCloseSecondary = 1850;
};

}  // namespace library
