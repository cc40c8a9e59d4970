// The tables of the Vantor46 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor46 {

// The 97 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 97> kCharacters;

// The 11 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 11> kEvents;

}  // namespace vantor46
