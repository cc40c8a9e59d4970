// The tables of the Vantor66 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor66 {

// The 130 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 130> kCharacters;

// The 34 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 34> kEvents;

}  // namespace vantor66
