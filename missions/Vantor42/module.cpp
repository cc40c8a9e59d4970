/*
 * Registers Vantor42's roster and its sixteen events with the character registry.
 */
#include "runtime/module.h"

#include "vantor42.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor42::kCharacters, vantor42::kEvents);
}

}  // namespace runtime
