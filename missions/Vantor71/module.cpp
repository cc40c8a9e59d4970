/*
 * Registers the Vantor71 roster and event tables with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor71.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor71::kCharacters, vantor71::kEvents);
}

}  // namespace runtime
