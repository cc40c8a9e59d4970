/*
 * Registers Vantor03's six characters and seven events as prototypes.
 */
#include "runtime/module.h"

#include "vantor03.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor03::kCharacters, vantor03::kEvents);
}

}  // namespace runtime
