/*
 * Hands the Vantor32 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor32.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor32::kCharacters, vantor32::kEvents);
}

}  // namespace runtime
