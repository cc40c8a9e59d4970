/*
 * Hands the Vantor65 character and event tables to the registry through registerMission.
 */
#include "runtime/module.h"

#include "vantor65.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor65::kCharacters, vantor65::kEvents);
}

} // namespace runtime
