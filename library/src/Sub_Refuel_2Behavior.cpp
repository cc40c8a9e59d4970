#include "library/Sub_Refuel_2Behavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Refuel_2Behavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_Refuel_2Behavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
