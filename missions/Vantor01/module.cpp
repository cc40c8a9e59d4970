/*
 * Registers Vantor01's 45 characters and 11 events with the registry.
 */
#include "runtime/module.h"

#include "vantor01.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor01::kCharacters, vantor01::kEvents);
}

}  // namespace runtime
