#include "library/Sub_TakeofBehavior.h"

#include "library/Sub_PriorityManBehavior.h"

namespace library {

void Sub_TakeofBehavior::reset() {
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
}

std::int32_t Sub_TakeofBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
