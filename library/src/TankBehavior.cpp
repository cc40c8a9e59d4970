#include "library/TankBehavior.h"

namespace library {

void TankBehavior::reset() {}

// Combat starts under 3000 and stops only at 4000 or beyond: a target in
// between keeps the state held in the engaged flag.
std::int32_t TankBehavior::step(std::int32_t n) {
  auto engaged = [this] { return owner->getCharacterVariable(kCharVarEngaged); };
  auto setEngaged = [this](float value) { owner->setCharacterVariable(kCharVarEngaged, value); };
  switch (n) {
    case 1:  // not fighting: keep a ground target
      if (engaged() == 0.0f) hostApi.Sim_BActions_NextGroundTarget(id());
      return 2;
    case 2:
      if (engaged() == 0.0f && withNoError(hostApi.Sim_BConditions_TargetRange(id()) < 3000.0f)) {
        hostApi.Sim_BActions_StartCombat(id());
        setEngaged(1.0f);
        return kStateEnded;
      }
      return 3;
    case 3:
      if (engaged() == 1.0f && withNoError(hostApi.Sim_BConditions_TargetRange(id()) >= 4000.0f)) {
        hostApi.Sim_BActions_StopCombat(id());
        setEngaged(0.0f);
      }
      return 4;
    case 4:  // a destroyed target always clears the flag, engaged or not
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        setEngaged(0.0f);
        hostApi.Sim_BActions_StopCombat(id());
        return 5;
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
