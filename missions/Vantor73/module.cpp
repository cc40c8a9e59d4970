/*
 * Registers Vantor73's roster and its sixteen events with the character registry.
 */
#include "runtime/module.h"

#include "vantor73.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor73::kCharacters, vantor73::kEvents);
}

} // namespace runtime
