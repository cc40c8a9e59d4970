/*
 * Hands Vantor34's roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor34.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor34::kCharacters, vantor34::kEvents);
}

}  // namespace runtime
