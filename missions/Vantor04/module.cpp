/*
 * Registers Vantor04's 96 characters and 14 events as prototypes.
 */
#include "runtime/module.h"

#include "vantor04.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor04::kCharacters, vantor04::kEvents);
}

}  // namespace runtime
