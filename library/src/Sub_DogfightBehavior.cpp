#include "library/Sub_DogfightBehavior.h"

#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_DogfightBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_DogfightBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
