/*
 * Hands the Vantor15 roster and event tables to the registry together.
 */
#include "runtime/module.h"

#include "vantor15.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor15::kCharacters, vantor15::kEvents);
}

}  // namespace runtime
