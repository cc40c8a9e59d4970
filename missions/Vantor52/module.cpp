/*
 * Passes the Vantor52 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor52.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor52::kCharacters, vantor52::kEvents);
}

}  // namespace runtime
