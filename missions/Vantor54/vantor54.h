// The tables of the Vantor54 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor54 {

// The 190 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 190> kCharacters;

// The 23 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 23> kEvents;

}  // namespace vantor54
