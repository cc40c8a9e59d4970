/*
 * Registers the Vantor12 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor12.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor12::kCharacters, vantor12::kEvents);
}

}  // namespace runtime
