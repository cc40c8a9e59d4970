/*
 * Hands the Vantor30 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor30.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor30::kCharacters, vantor30::kEvents);
}

}  // namespace runtime
