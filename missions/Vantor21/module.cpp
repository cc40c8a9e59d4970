/*
 * Hands the Vantor21 roster and event tables to the runtime's registry.
 */
#include "runtime/module.h"

#include "vantor21.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  registerMission(registry, vantor21::kCharacters, vantor21::kEvents);
}

}  // namespace runtime
