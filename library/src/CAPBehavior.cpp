#include "library/CAPBehavior.h"

#include "library/S_CAP_1Behavior.h"
#include "library/S_CAP_2Behavior.h"
#include "library/S_CAP_3Behavior.h"

namespace library {

void CAPBehavior::reset() {
  findOrCreate<S_CAP_1Behavior>(cap1);
  findOrCreate<S_CAP_2Behavior>(cap2);
  findOrCreate<S_CAP_3Behavior>(cap3);
}

// The position is asked anew in every step; positions outside 1 to 4 get no list.
std::int32_t CAPBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // flight lead
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) return handOver(cap1);
      return 2;
    case 2:
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 2) return handOver(cap2);
      return 3;
    case 3:
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 3) return handOver(cap3);
      return 4;
    case 4:  // position 4 flies the position-2 list
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 4) return handOver(cap2);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
