/*
 * Registers the Vantor23 roster and events with the character registry.
 */
#include "runtime/module.h"

#include "vantor23.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor23::kCharacters, vantor23::kEvents);
}

}  // namespace runtime
