#include "library/CASBehavior.h"

#include "library/S_CAS1Behavior.h"
#include "library/S_CAS2Behavior.h"

namespace library {

void CASBehavior::reset() {
  findOrCreate<S_CAS1Behavior>(cas1);
  findOrCreate<S_CAS2Behavior>(cas2);
}

// The position is asked anew in every step; 0 or less gets no list.
std::int32_t CASBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // flight lead
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) return handOver(cas1);
      return 2;
    case 2:  // every wingman, whatever the flight's size
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) > 1) return handOver(cas2);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
