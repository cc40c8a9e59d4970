/*
 * Registers the Vantor46 roster and events with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor46.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor46::kCharacters, vantor46::kEvents);
}

}  // namespace runtime
