// What a mission module gives the runtime: its prototypes, built by init.
#pragma once

#include <span>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"
#include "runtime/registry.h"

namespace runtime {

// Defined once by every module: constructs one prototype of every character
// class, in the module's order, the GlobalCharacter last, and files each.
void buildPrototypes(CharacterRegistry& registry);

// buildPrototypes for a module made of tables: a MissionCharacter per row, in
// row order, then the GlobalCharacter with the events in number order.
void registerMission(CharacterRegistry& registry, std::span<const CharacterSpec> characters,
                     std::span<const EventSpec> events);

}  // namespace runtime
