/*
 * Hands the Vantor60 roster and its 19 events to registerMission.
 */
#include "runtime/module.h"

#include "vantor60.h"

namespace runtime {

void buildPrototypes(CharacterRegistry &registry) {
  registerMission(registry, vantor60::kCharacters, vantor60::kEvents);
}

}  // namespace runtime
