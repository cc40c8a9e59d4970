/*
 * Registers the Vantor70 roster and event tables with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor70.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor70::kCharacters, vantor70::kEvents);
}

}  // namespace runtime
