/*
 * Hands the Vantor62 roster and its 21 events to registerMission.
 */
#include "runtime/module.h"

#include "vantor62.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor62::kCharacters, vantor62::kEvents);
}

}  // namespace runtime
