/*
 * Hands the Vantor68 roster and event tables to registerMission for this registry.
 */
#include "runtime/module.h"

#include "vantor68.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor68::kCharacters, vantor68::kEvents);
}

}  // namespace runtime
