/*
 * Registers the Vantor57 roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor57.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor57::kCharacters, vantor57::kEvents);
}

}  // namespace runtime
