/*
 * Registers the Vantor45 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor45.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor45::kCharacters, vantor45::kEvents);
}

}  // namespace runtime
