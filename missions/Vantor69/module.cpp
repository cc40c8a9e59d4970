/*
 * Hands the Vantor69 roster and event tables to registerMission for this registry.
 */
#include "runtime/module.h"

#include "vantor69.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor69::kCharacters, vantor69::kEvents);
}

}  // namespace runtime
