/*
 * Hands the Vantor27 roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor27.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor27::kCharacters, vantor27::kEvents);
}

}  // namespace runtime
