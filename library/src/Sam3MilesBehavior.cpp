#include "library/Sam3MilesBehavior.h"

#include "library/SUB_SAM_AAA_CommandsBehavior.h"

namespace library {

void Sam3MilesBehavior::reset() {
  findOrCreate<SUB_SAM_AAA_CommandsBehavior>(samAaaCommands);
}

std::int32_t Sam3MilesBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a command waits
      if (owner->hasPendingCommand()) return runInline(samAaaCommands, 2);
      return 2;
    case 2:  // target too low, not in the air or out of search range: the next one
      if (withNoError(altitude() <= 120.0f) || airTarget() == 0 || withNoError(range() >= 5700.0f)) {
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return 3;
    case 3:  // inside the engagement envelope: fire
      if (withNoError(altitude() >= 120.0f) && withNoError(altitude() <= 3500.0f) && withNoError(range() <= 5400.0f)) {
        hostApi.Sim_BActions_StartCombat(id());
        return kStateEnded;
      }
      return 4;
    case 4:  // well below, or well above and beyond the envelope: stop and look again
      if (withNoError(altitude() <= 100.0f) || (withNoError(altitude() >= 4000.0f) && withNoError(range() >= 7000.0f))) {
        hostApi.Sim_BActions_StopCombat(id());
        hostApi.Sim_BActions_NextAirTarget(id());
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
