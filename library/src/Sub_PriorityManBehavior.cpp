#include "library/Sub_PriorityManBehavior.h"

#include "library/SubGoHomeBehavior.h"
#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_RefuelBehavior.h"
#include "library/Sub_TakeofBehavior.h"

namespace library {

void Sub_PriorityManBehavior::reset() {
  findOrCreate<Sub_TakeofBehavior>(takeof);
  findOrCreate<SubGoHomeBehavior>(goHome);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_Hold_positionBehavior>(holdPosition);
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Bug_OutBehavior>(bugOut);
  findOrCreate<Sub_RefuelBehavior>(refuel);
}

std::int32_t Sub_PriorityManBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
