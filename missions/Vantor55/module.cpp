/*
 * Registers Vantor55's character roster and event table with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor55.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor55::kCharacters, vantor55::kEvents);
}

} // namespace runtime
