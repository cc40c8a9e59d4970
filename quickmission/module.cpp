/*
 * Fills the character registry with a MissionCharacter for each generic roster entry, then adds
 * the GlobalCharacter last.
 */
#include "runtime/module.h"

#include "interpreter.h"
#include "vantor47.h"

namespace runtime {

void buildPrototypes(CharacterRegistry& registry) {
  for (const CharacterSpec& character : vantor47::kCharacters)
    registry.registerPrototype(new MissionCharacter(character));
  registry.registerPrototype(new vantor47::GlobalCharacter());
}

}  // namespace runtime
