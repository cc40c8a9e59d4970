/*
 * Hands the Vantor14 roster and event tables to the registry together.
 */
#include "runtime/module.h"

#include "vantor14.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor14::kCharacters, vantor14::kEvents);
}

} // namespace runtime
