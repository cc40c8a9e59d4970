/*
 * Drives the take-off. A pending command first goes inline to the priority manager; control
 * returns to the root once AGL reaches 80; below that, Sim_BActions_Takeoff is issued while the
 * flight stage is 2.
 */
#include "library/Sub_TakeofBehavior.h"

#include "library/Sub_PriorityManBehavior.h"

namespace library {

void Sub_TakeofBehavior::reset() { findOrCreate<Sub_PriorityManBehavior>(priorityMan); }

std::int32_t Sub_TakeofBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a command arrived: the flight manager takes it
      if (owner->hasPendingCommand()) return runInline(priorityMan, 2);
      return 2;
    case 2:  // airborne
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 80) {
        giveBackToRoot();
        return kStateEnded;
      }
      return 3;
    case 3:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 2) hostApi.Sim_BActions_Takeoff(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
