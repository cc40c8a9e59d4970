/*
 * Hands the Vantor59 roster and event tables to the registry.
 */
#include "runtime/module.h"

#include "vantor59.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor59::kCharacters, vantor59::kEvents);
}

}  // namespace runtime
