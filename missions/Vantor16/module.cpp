/*
 * Registers Vantor16's roster and event table with the character registry.
 */
#include "runtime/module.h"

#include "vantor16.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor16::kCharacters, vantor16::kEvents);
}

}  // namespace runtime
