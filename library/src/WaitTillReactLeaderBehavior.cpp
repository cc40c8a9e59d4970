#include "library/WaitTillReactLeaderBehavior.h"

#include "library/S_CAP_1Behavior.h"
#include "library/Sub_AG_Blue_1Behavior.h"

namespace library {

namespace {
// The mission script's channel to the waiting aircraft; compared exactly.
constexpr int kRoleVariable = 1;
constexpr float kRolePatrol = 1.0f;
constexpr float kRoleStrike = 2.0f;
constexpr std::int32_t kStageHolding = 8;

float role() { return GenericCharacter::getMissionVariable(kRoleVariable); }
}  // namespace

void WaitTillReactLeaderBehavior::reset() {
  findOrCreate<S_CAP_1Behavior>(cap1);
  findOrCreate<Sub_AG_Blue_1Behavior>(agBlue1);
}

std::int32_t WaitTillReactLeaderBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // patrol
      if (role() == kRolePatrol) return handOver(cap1);
      return 2;
    case 2:  // strike
      if (role() == kRoleStrike) return handOver(agBlue1);
      return 3;
    case 3:  // the player flies it: his, and the whole module strikes
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) {
        hostApi.Sim_Actions_PassControlToPlayer(id(), 0);
        GenericCharacter::setMissionVariable(kRoleVariable, kRoleStrike);
        return kStateEnded;
      }
      return 4;
    case 4:  // wait in place while holding
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == kStageHolding) {
        hostApi.Sim_BActions_HoldPosition(id());
        return kStateEnded;
      }
      return 5;
    case 5:  // otherwise wait flying the route
      hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
