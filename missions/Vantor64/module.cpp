/*
 * Registers Vantor64's roster and event tables in the character registry.
 */
#include "runtime/module.h"

#include "vantor64.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor64::kCharacters, vantor64::kEvents);
}

}  // namespace runtime
