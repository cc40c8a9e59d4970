#pragma once

#include "library/library_behavior.h"

namespace library {

// A fighter on the demilitarised zone, steered by the module-wide zone mode
// in mission variable 1 (1.0 home, 2.0 the route with flares); a threatened
// fighter switches every one of them to 2.0. Whatever the mode it attacks its
// primary target, at close range through SubWingmanAttackAABehavior.
class DMZBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "DMZBehavior";
  static constexpr int kZoneMode = 1;

  explicit DMZBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float primaryDistance() const { return hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()); }
  std::int32_t position() const { return hostApi.Sim_Conditions_GetMyFormationPosition(id()); }
  bool8 warning() const { return hostApi.Sim_BConditions_RwrWarning(id()); }

  Behavior* wingmanAttack = nullptr;
};

}  // namespace library
