#pragma once

#include "library/library_behavior.h"

namespace library {

// An enemy fighter of the sweep: runs from its closest air threat when the
// player's radar locks it while that threat is still far, announces the
// first such escape of the mission once, attacks a threat that has come
// close, and otherwise flies its route. The escape and the warning are
// remembered in two mission variables shared by every fighter.
class OperationCordaneBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "OperationCordaneBehavior";

  // Mission variables: set to 1.0 once and never cleared while the module is loaded.
  static constexpr int kEscaped = 10;
  static constexpr int kWarned = 5;

  // Distances of the closest air threat, as the host's integers.
  static constexpr std::int32_t kRunAwayFrom = 14800;  // at or beyond
  static constexpr std::int32_t kAttackWithin = 4000;  // at or within

  explicit OperationCordaneBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t threatDistance() const { return hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()); }

  // The owner's, shared with its other library behaviours; never ours to destroy.
  Behavior* attackAirTarget = nullptr;
  std::int32_t warningSound = 0;
};

}  // namespace library
