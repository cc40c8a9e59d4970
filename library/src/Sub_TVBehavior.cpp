#include "library/Sub_TVBehavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_TVBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
}

std::int32_t Sub_TVBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
