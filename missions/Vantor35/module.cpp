/*
 * Registers this mission's roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor35.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor35::kCharacters, vantor35::kEvents);
}

}  // namespace runtime
