// The tables of the Vantor09 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor09 {

// The 46 mission characters in init order: ascending byte order of the class
// names, but for Wave2_SU27_2 before Wave2_SU27_1. The GlobalCharacter
// follows them.
extern const std::array<runtime::CharacterSpec, 46> kCharacters;

// The 16 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 16> kEvents;

}  // namespace vantor09
