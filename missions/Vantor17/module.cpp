/*
 * Registers Vantor17's 102-row roster and 22 events with the character registry.
 */
#include "runtime/module.h"

#include "vantor17.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor17::kCharacters, vantor17::kEvents);
}

}  // namespace runtime
