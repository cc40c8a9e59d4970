/*
 * Splits the flight by formation position. The leader is handed over to Sub_AG_Blue_1Behavior and
 * every other position to Sub_AG_Blue_2Behavior; both are found or created at reset.
 */
#include "library/AG_BlueBehavior.h"

#include "library/Sub_AG_Blue_1Behavior.h"
#include "library/Sub_AG_Blue_2Behavior.h"

namespace library {

void AG_BlueBehavior::reset() {
  findOrCreate<Sub_AG_Blue_1Behavior>(agBlue1);
  findOrCreate<Sub_AG_Blue_2Behavior>(agBlue2);
}

std::int32_t AG_BlueBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the leader
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) return handOver(agBlue1);
      return 2;
    case 2:  // any other position, 0 and below included
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) != 1) handOver(agBlue2);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
