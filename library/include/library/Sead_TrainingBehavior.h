#pragma once

#include "library/library_behavior.h"

namespace library {

// The SAM-suppression lesson's watch on the player: moves the lesson's check
// state in mission variable 1 from an armed check to its result, by the
// player's height above ground and by SAM launches against him.
class Sead_TrainingBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sead_TrainingBehavior";

  // The check states this behaviour reads and writes.
  static constexpr int kCheckState = 1;
  static constexpr float kLowCheckArmed = 1.0f;
  static constexpr float kTooHigh = 2.0f;
  static constexpr float kLow = 3.0f;
  static constexpr float kLaunchCheckArmed = 4.0f;
  static constexpr float kLaunched = 5.0f;

  explicit Sead_TrainingBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override {}

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t agl() const { return hostApi.Sim_Conditions_GetAGL(id()); }
};

}  // namespace library
