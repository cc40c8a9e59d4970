// The tables of the Vantor69 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor69 {

// The 51 mission characters in init order: ascending byte order of the
// entity names (capitals first). The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 51> kCharacters;

// The 21 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 21> kEvents;

}  // namespace vantor69
