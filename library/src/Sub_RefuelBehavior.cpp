#include "library/Sub_RefuelBehavior.h"

#include "library/Sub_Refuel_1Behavior.h"
#include "library/Sub_Refuel_2Behavior.h"

namespace library {

void Sub_RefuelBehavior::reset() {
  findOrCreate<Sub_Refuel_1Behavior>(refuel1);
  findOrCreate<Sub_Refuel_2Behavior>(refuel2);
}

std::int32_t Sub_RefuelBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the leader goes to the tanker and waits for the formation
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) == 1) {
        handOver(refuel1);
        hostApi.Sim_Actions_Refuel(id());
        return kStateEnded;
      }
      return 2;
    case 2:  // every other member refuels in turn
      if (hostApi.Sim_Conditions_GetMyFormationPosition(id()) != 1) runInline(refuel2, kStateEnded);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
