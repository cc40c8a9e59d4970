#include "library/Sub_AG_Blue_1Behavior.h"

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_AG_Blue_1Behavior::reset() {
  findOrCreate<Sub_CoPilotBehavior>(coPilot);
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_PriorityManBehavior>(priorityMan);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_TVBehavior>(tv);
  findOrCreate<Sub_Brake_SAMBehavior>(brakeSam);
  letsRollSound = hostApi.Sim_Behavior_GetSoundId("Let's roll");
}

std::int32_t Sub_AG_Blue_1Behavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
