/*
 * Hands the Vantor49 roster and event tables to the registry.
 */
#include "runtime/module.h"

#include "vantor49.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor49::kCharacters, vantor49::kEvents);
}

}  // namespace runtime
