#include "library/StrikeBehavior.h"

#include "library/Sub_AG_Blue_1Behavior.h"
#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

void StrikeBehavior::reset() {
  findOrCreate<Sub_AG_Blue_1Behavior>(leader);
  findOrCreate<Sub_AG_Blue_2Behavior>(wingman);
}

// The position is asked anew in each step; 0 or less gets no list, and is
// asked again on the next update.
std::int32_t StrikeBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) return handOver(leader);
      return 2;
    case 2:
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) > 1) handOver(wingman);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
