/*
 * Registers Vantor54's character roster and event table with the runtime registry.
 */
#include "runtime/module.h"
#include "vantor54.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor54::kCharacters, vantor54::kEvents);
}

}  // namespace runtime
