#pragma once

#include "library/wingman_family.h"

namespace library {

// A fighter wingman that obeys the player's wingman commands 1 to 6, each by
// handing control to one sub-behaviour until that one gives it back, and
// otherwise flies its own list: take-off, home at stage 7 or on low fuel,
// targets, countermeasures, a heat missile within 9000.0 and the close
// attack after it, formation while its wingman lives.
class AAPrimarywingcommBehavior final : public WingmanFamilyBehavior {
 public:
  static constexpr const char* kClassName = "AAPrimarywingcommBehavior";

  explicit AAPrimarywingcommBehavior(GenericCharacter* owner) : WingmanFamilyBehavior(owner, kClassName) {}
  // Finds or creates the six sub-behaviours; only those created are reset.
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The command is acknowledged and answered, then control goes to `sub`.
  std::int32_t obey(Behavior* sub, bool selectBombs = false);
  bool airTarget() const { return hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 1; }
  bool groundTarget() const { return hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 0; }
  bool onTheGround() const { return hostApi.Sim_BConditions_FlightStageCondition(id()) == 2; }

  Behavior* closeFormation = nullptr;
  Behavior* tactical = nullptr;
  Behavior* goHome = nullptr;
  Behavior* intercept = nullptr;
  Behavior* groundAttack = nullptr;
  Behavior* closeAttack = nullptr;
};

}  // namespace library
