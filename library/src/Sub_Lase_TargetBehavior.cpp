#include "library/Sub_Lase_TargetBehavior.h"

#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Lase_TargetBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  wing12Sound = hostApi.Sim_Behavior_GetSoundId("Wing12");
}

std::int32_t Sub_Lase_TargetBehavior::step(std::int32_t n) {
  switch (n) {
    default:
      return kStateEnded;
  }
}

}  // namespace library
