/*
 * Registers Vantor41 by handing its roster and events to registerMission.
 */
#include "runtime/module.h"

#include "vantor41.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor41::kCharacters, vantor41::kEvents);
}

}  // namespace runtime
