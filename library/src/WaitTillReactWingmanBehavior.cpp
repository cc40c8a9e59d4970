#include "library/WaitTillReactWingmanBehavior.h"

#include "library/S_CAP_2Behavior.h"
#include "library/S_CAP_3Behavior.h"
#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

namespace {
// The mission script's channel to the waiting aircraft; compared exactly.
constexpr int kRoleVariable = 1;
constexpr float kRolePatrol = 1.0f;
constexpr float kRoleStrike = 2.0f;
// The host's wedge, kept while waiting.
constexpr std::int32_t kHostWedge = 3;

float role() { return GenericCharacter::getMissionVariable(kRoleVariable); }
}  // namespace

void WaitTillReactWingmanBehavior::reset() {
  findOrCreate<S_CAP_2Behavior>(cap2);
  findOrCreate<S_CAP_3Behavior>(cap3);
  findOrCreate<Sub_AG_Blue_2Behavior>(agBlue2);
}

// Each patrol step asks the position anew, and only once the role is patrol.
std::int32_t WaitTillReactWingmanBehavior::step(std::int32_t n) {
  auto position = [this] { return hostApi.Sim_Conditions_GetMyFormationPosition(id()); };
  switch (n) {
    case 1:  // the player flies it: his, and the whole module strikes
      if (hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1) {
        hostApi.Sim_Actions_PassControlToPlayer(id(), 0);
        GenericCharacter::setMissionVariable(kRoleVariable, kRoleStrike);
        return kStateEnded;
      }
      return 2;
    case 2:
      if (role() == kRolePatrol && position() == 2) return handOver(cap2);
      return 3;
    case 3:
      if (role() == kRolePatrol && position() == 3) return runInline(cap3, 4);
      return 4;
    case 4:  // position 4 flies the position-2 list, inline
      if (role() == kRolePatrol && position() == 4) return runInline(cap2, 5);
      return 5;
    case 5:  // strike
      if (role() == kRoleStrike) return handOver(agBlue2);
      return 6;
    case 6:  // waiting, or a patrol list run inline handed nothing over
      hostApi.Sim_Actions_SetFormationType(id(), kHostWedge, 0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
