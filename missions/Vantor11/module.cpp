/*
 * Registers the Vantor11 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor11.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor11::kCharacters, vantor11::kEvents);
}

}  // namespace runtime
