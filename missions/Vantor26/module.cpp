/*
 * Hands the Vantor26 roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor26.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor26::kCharacters, vantor26::kEvents);
}

}  // namespace runtime
