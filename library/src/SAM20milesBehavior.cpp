#include "library/SAM20milesBehavior.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void SAM20milesBehavior::reset() {
  findOrCreate<SUB_SAM_AAA_CommandsBehavior>(samAaaCommands);
}

std::int32_t SAM20milesBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a command waits
      if (owner->hasPendingCommand()) return runInline(samAaaCommands, 2);
      return 2;
    case 2:  // not an air target: the next one
      if (airTarget() == 0) hostApi.Sim_BActions_NextAirTarget(id());
      return 3;
    case 3:  // out of range: the next one
      if (withNoError(range() >= 36000.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
        return kStateEnded;
      }
      return 4;
    case 4:  // low and out of range: stop
      if (withNoError(altitude() <= 120.0f) && withNoError(range() >= 36000.0f)) {
        hostApi.Sim_BActions_StopCombat(id());
        return kStateEnded;
      }
      return 5;
    case 5:  // above the low limit and in range: fire
      if (withNoError(altitude() > 120.0f) && withNoError(range() < 36000.0f)) hostApi.Sim_BActions_StartCombat(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
