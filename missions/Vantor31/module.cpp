/*
 * Hands the Vantor31 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor31.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor31::kCharacters, vantor31::kEvents);
}

}  // namespace runtime
