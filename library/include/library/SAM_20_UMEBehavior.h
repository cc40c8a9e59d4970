#pragma once

#include "library/commanded_unit.h"

namespace library {

// The long-range fixed SAM site: SAM_10_UMEBehavior's list with longer
// ranges, and a destroyed target given up only when it is also far.
class SAM_20_UMEBehavior final : public CommandedUnitBehavior {
 public:
  static constexpr const char* kClassName = "SAM_20_UMEBehavior";

  explicit SAM_20_UMEBehavior(GenericCharacter* owner) : CommandedUnitBehavior(owner, kClassName) {}

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // This site's own order of the stop: the flag is cleared last.
  void stopThenClearFlag() const {
    hostApi.Sim_BActions_StopCombat(id());
    hostApi.Sim_BActions_NextAirTarget(id());
    setEngaged(0.0f);
  }
};

}  // namespace library
