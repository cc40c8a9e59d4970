/*
 * Hands the Vantor61 roster and its 8 events to registerMission.
 */
#include "runtime/module.h"

#include "vantor61.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor61::kCharacters, vantor61::kEvents);
}

}  // namespace runtime
