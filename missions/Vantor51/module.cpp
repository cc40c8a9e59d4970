/*
 * Passes the Vantor51 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor51.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor51::kCharacters, vantor51::kEvents);
}

}  // namespace runtime
