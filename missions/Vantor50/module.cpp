/*
 * Hands the Vantor50 roster and event tables to the registry.
 */
#include "runtime/module.h"

#include "vantor50.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor50::kCharacters, vantor50::kEvents);
}

} // namespace runtime
