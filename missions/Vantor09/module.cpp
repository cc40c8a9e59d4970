/*
 * Registers Vantor09's 46 characters and 16 events as prototypes.
 */
#include "runtime/module.h"

#include "vantor09.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor09::kCharacters, vantor09::kEvents);
}

}  // namespace runtime
