/*
 * Hands the Vantor28 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor28.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor28::kCharacters, vantor28::kEvents);
}

}  // namespace runtime
