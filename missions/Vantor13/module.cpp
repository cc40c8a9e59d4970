/*
 * Registers the Vantor13 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor13.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor13::kCharacters, vantor13::kEvents);
}

}  // namespace runtime
