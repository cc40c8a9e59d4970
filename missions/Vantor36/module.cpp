/*
 * Registers this mission's roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor36.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor36::kCharacters, vantor36::kEvents);
}

}  // namespace runtime
