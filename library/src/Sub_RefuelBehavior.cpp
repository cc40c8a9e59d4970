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
    default:
      return kStateEnded;
  }
}

}  // namespace library
