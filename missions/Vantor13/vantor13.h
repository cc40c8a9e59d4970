// The tables of the Vantor13 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor13 {

// The 84 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 84> kCharacters;

// The 21 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 21> kEvents;

}  // namespace vantor13
