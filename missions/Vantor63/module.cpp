/*
 * Registers Vantor63's roster and event tables in the character registry.
 */
#include "runtime/module.h"

#include "vantor63.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor63::kCharacters, vantor63::kEvents);
}

}  // namespace runtime
