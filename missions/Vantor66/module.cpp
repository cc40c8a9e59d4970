/*
 * Registers the Vantor66 roster and events with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor66.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor66::kCharacters, vantor66::kEvents);
}

}  // namespace runtime
