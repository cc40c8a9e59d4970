#include "library/ChopperBehavior.h"

namespace library {

void ChopperBehavior::reset() {}

// The tank's pattern against air targets: combat starts at 4000 or less and
// stops only at 5000 or beyond; a target of the host type
// "ControlledAircraft" is neither replaced nor engaged.
std::int32_t ChopperBehavior::step(std::int32_t n) {
  auto engaged = [this] { return owner->getCharacterVariable(kCharVarEngaged); };
  auto setEngaged = [this](float value) { owner->setCharacterVariable(kCharVarEngaged, value); };
  auto controlledAircraft = [this] { return hostApi.Sim_Conditions_IsTargetType(id(), "ControlledAircraft") != 0; };
  switch (n) {
    case 1:  // not fighting: keep an air target
      if (engaged() == 0.0f && !controlledAircraft()) hostApi.Sim_BActions_NextAirTarget(id());
      return 2;
    case 2:  // the type is asked again, of the target step 1 may have changed
      if (engaged() == 0.0f && !controlledAircraft() &&
          withNoError(hostApi.Sim_BConditions_TargetRange(id()) <= 4000.0f)) {
        hostApi.Sim_BActions_StartCombat(id());
        setEngaged(1.0f);
        return kStateEnded;
      }
      return 3;
    case 3:
      if (engaged() == 1.0f && withNoError(hostApi.Sim_BConditions_TargetRange(id()) >= 5000.0f)) {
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
