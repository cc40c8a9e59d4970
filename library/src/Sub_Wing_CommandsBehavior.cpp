#include "library/Sub_Wing_CommandsBehavior.h"

#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_Lase_TargetBehavior.h"
#include "library/Sub_Refuel_commandBehavior.h"
#include "library/Sub_WingAGAttackBehavior.h"

namespace library {

void Sub_Wing_CommandsBehavior::reset() {
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_WingAGAttackBehavior>(wingAGAttack);
  findOrCreate<Sub_Bug_OutBehavior>(bugOut);
  findOrCreate<Sub_Hold_positionBehavior>(holdPosition);
  findOrCreate<Sub_Lase_TargetBehavior>(laseTarget);
  findOrCreate<Sub_Refuel_commandBehavior>(refuelCommand);
}

std::int32_t Sub_Wing_CommandsBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
