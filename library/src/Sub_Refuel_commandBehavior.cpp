#include "library/Sub_Refuel_commandBehavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Refuel_commandBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_Refuel_commandBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
