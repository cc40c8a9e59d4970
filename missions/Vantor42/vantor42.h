// The tables of the Vantor42 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor42 {

// The 35 mission characters in init order (ascending byte order of the
// entity names). The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 35> kCharacters;

// The 16 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 16> kEvents;

}  // namespace vantor42
