/*
 * Registers Vantor39 by handing its roster and events to registerMission.
 */
#include "runtime/module.h"

#include "vantor39.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor39::kCharacters, vantor39::kEvents);
}

}  // namespace runtime
