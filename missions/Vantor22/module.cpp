/*
 * Registers the Vantor22 roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor22.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor22::kCharacters, vantor22::kEvents);
}

}  // namespace runtime
