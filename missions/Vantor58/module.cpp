/*
 * Hands the Vantor58 roster and event tables to the registry.
 */
#include "runtime/module.h"

#include "vantor58.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor58::kCharacters, vantor58::kEvents);
}

}  // namespace runtime
