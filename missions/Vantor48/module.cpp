/*
 * Registers the Vantor48 roster and events with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor48.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor48::kCharacters, vantor48::kEvents);
}

}  // namespace runtime
