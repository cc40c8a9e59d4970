/*
 * Registers Vantor43's roster and its thirteen events with the character registry.
 */
#include "runtime/module.h"

#include "vantor43.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor43::kCharacters, vantor43::kEvents);
}

} // namespace runtime
