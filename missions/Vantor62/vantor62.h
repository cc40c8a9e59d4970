// The tables of the Vantor62 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor62 {

// The 134 mission characters in init order: the first 111 in ascending byte
// order of the entity names, the last 23 in the mission's own order. The
// GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 134> kCharacters;

// The 21 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 21> kEvents;

}  // namespace vantor62
