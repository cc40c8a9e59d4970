/*
 * Hands the Vantor29 roster and event tables to registerMission.
 */
#include "runtime/module.h"

#include "vantor29.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor29::kCharacters, vantor29::kEvents);
}

}  // namespace runtime
