/*
 * Registers this mission's roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor37.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor37::kCharacters, vantor37::kEvents);
}

}  // namespace runtime
