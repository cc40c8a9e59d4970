/*
 * Hands the Vantor67 roster and event tables to registerMission for this registry.
 */
#include "runtime/module.h"

#include "vantor67.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor67::kCharacters, vantor67::kEvents);
}

}  // namespace runtime
