#include "library/Sub_Hold_positionBehavior.h"

#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Hold_positionBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
}

std::int32_t Sub_Hold_positionBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
