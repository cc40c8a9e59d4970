// The tables of the Vantor15 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor15 {

// The 75 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 75> kCharacters;

// The 30 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 30> kEvents;

}  // namespace vantor15
