/*
 * Registers the Vantor44 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor44.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor44::kCharacters, vantor44::kEvents);
}

}  // namespace runtime
