// The empty campaign shell: one prototype, a GlobalCharacter with no events,
// which only keeps its tick chain running.
#include "runtime/module.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) { registerMission(registry, {}, {}); }

}  // namespace runtime
