/*
 * Registers the Vantor56 roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor56.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor56::kCharacters, vantor56::kEvents);
}

}  // namespace runtime
