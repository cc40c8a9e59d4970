/*
 * Hands the Vantor25 roster and event tables to the character registry.
 */
#include "runtime/module.h"

#include "vantor25.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor25::kCharacters, vantor25::kEvents);
}

}  // namespace runtime
