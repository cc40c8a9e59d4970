// The tables of the Vantor22 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor22 {

// The 51 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 51> kCharacters;

// The 23 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 23> kEvents;

}  // namespace vantor22
