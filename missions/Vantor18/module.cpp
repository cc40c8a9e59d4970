/*
 * Registers Vantor18's roster with the registry, passing an empty event table.
 */
#include "runtime/module.h"

#include "vantor18.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) { registerMission(registry, vantor18::kCharacters, {}); }

}  // namespace runtime
