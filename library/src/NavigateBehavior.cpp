#include "library/NavigateBehavior.h"

#include "library/Sub_PriorityManBehavior.h"

namespace library {

void NavigateBehavior::reset() {
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
}

std::int32_t NavigateBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
