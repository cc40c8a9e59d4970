/*
 * Hands Vantor33's roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor33.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor33::kCharacters, vantor33::kEvents);
}

}  // namespace runtime
