/*
 * Registers Vantor02's characters and its 21 events with the registry.
 */
#include "runtime/module.h"

#include "vantor02.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor02::kCharacters, vantor02::kEvents);
}

}  // namespace runtime
