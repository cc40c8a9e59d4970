// The tables of the Vantor04 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor04 {

// The 96 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 96> kCharacters;

// The 14 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 14> kEvents;

}  // namespace vantor04
