/*
 * Files the command sub-behaviour and drops any ground target that is not of a listed type.
 */
#include "library/commanded_unit.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void CommandedUnitBehavior::reset() { findOrCreate<SUB_SAM_AAA_CommandsBehavior>(commands); }

void CommandedUnitBehavior::keepTargetOfType(std::span<const char* const> types) const {
  for (const char* type : types) {
    // An empty list always moves on to the next target.
    if (hostApi.Sim_Conditions_IsTargetType(id(), type) == 1) return;
  }
  hostApi.Sim_BActions_NextGroundTarget(id());
}

}  // namespace library
