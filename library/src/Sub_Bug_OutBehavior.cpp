#include "library/Sub_Bug_OutBehavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Bug_OutBehavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
}

std::int32_t Sub_Bug_OutBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
