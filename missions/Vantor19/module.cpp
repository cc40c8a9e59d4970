/*
 * Registers Vantor19's roster and 18 events with the character registry.
 */
#include "runtime/module.h"

#include "vantor19.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor19::kCharacters, vantor19::kEvents);
}

}  // namespace runtime
