/*
 * Registers Vantor38 by passing its roster and events to registerMission.
 */
#include "runtime/module.h"

#include "vantor38.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor38::kCharacters, vantor38::kEvents);
}

}  // namespace runtime
