/*
 * Registers Vantor72's 97-character roster and its 18 events with the character registry.
 */
#include "runtime/module.h"

#include "vantor72.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor72::kCharacters, vantor72::kEvents);
}

}  // namespace runtime
