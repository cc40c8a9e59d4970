/*
 * Hands the Vantor24 roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor24.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor24::kCharacters, vantor24::kEvents);
}

}  // namespace runtime
