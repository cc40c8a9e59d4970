#include "library/NavigateBehavior.h"

#include "library/Sub_PriorityManBehavior.h"

namespace library {

void NavigateBehavior::reset() {
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
}

std::int32_t NavigateBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // commands and flight phases first
      if (kBuildSwitch) return runInline(priorityMan, 2);
      return 2;
    case 2:  // a missile of either kind launched at us
      if (hostApi.Sim_Conditions_IsAAMissileLaunched(id()) == 1 || hostApi.Sim_Conditions_IsSAMLaunched(id()) == 1) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 3;
    case 3:  // holding
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 8) hostApi.Sim_BActions_HoldPosition(id());
      return 4;
    case 4:  // fly the route
      if (kBuildSwitch) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
