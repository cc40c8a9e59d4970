/*
 * Files one MissionCharacter prototype per character table, then a single GlobalCharacter that
 * holds all event tables.
 */
#include "runtime/module.h"

namespace runtime {

void registerMission(CharacterRegistry& registry, std::span<const CharacterSpec> characters,
                     std::span<const EventSpec> events) {
  for (const CharacterSpec& character : characters) registry.registerPrototype(new MissionCharacter(character));
  registry.registerPrototype(new GlobalCharacter(events));
}

}  // namespace runtime
