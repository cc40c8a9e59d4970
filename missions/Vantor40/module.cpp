/*
 * Registers Vantor40 by passing its roster and events to registerMission.
 */
#include "runtime/module.h"

#include "vantor40.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor40::kCharacters, vantor40::kEvents);
}

}  // namespace runtime
