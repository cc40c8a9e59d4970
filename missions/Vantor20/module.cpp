/*
 * Hands the Vantor20 roster and event tables to the runtime's registry.
 */
#include "runtime/module.h"

#include "vantor20.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor20::kCharacters, vantor20::kEvents);
}

}  // namespace runtime
