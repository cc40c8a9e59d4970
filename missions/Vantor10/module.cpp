/*
 * Registers the Vantor10 roster and event tables with the character registry.
 */
#include "runtime/module.h"

#include "vantor10.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor10::kCharacters, vantor10::kEvents);
}

}  // namespace runtime
