/*
 * Registers Vantor53's character roster and event table with the runtime registry.
 */
#include "runtime/module.h"

#include "vantor53.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor53::kCharacters, vantor53::kEvents);
}

}  // namespace runtime
