#include "library/Sam10MilesBehavior.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void Sam10MilesBehavior::reset() { findOrCreate<SUB_SAM_AAA_CommandsBehavior>(samAaaCommands); }

// Low-altitude limit 120, search range 18000, engagement range 17000,
// disengagement range 20000.
std::int32_t Sam10MilesBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // site commands first
      if (owner->hasPendingCommand()) return runInline(samAaaCommands, 2);
      return 2;
    case 2:  // target low, not in the air, or beyond the search range
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) <= 120.0f) ||
          hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 0 ||
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) >= 18000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 3;
    case 3:
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) > 120.0f) &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 17000.0f)) {
        hostApi.Sim_BActions_StartCombat(id());
        return kStateEnded;
      }
      return 4;
    case 4:  // low and far: stop and look again
      if (withNoError(hostApi.Sim_BConditions_TargetAltitude(id()) <= 120.0f) &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) >= 20000.0f)) {
        hostApi.Sim_BActions_StopCombat(id());
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
