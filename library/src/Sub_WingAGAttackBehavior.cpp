#include "library/Sub_WingAGAttackBehavior.h"

#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_WingAGAttackBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_TVBehavior>(tv);
}

std::int32_t Sub_WingAGAttackBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
