// The tables of the Vantor20 module, the strike on two launch complexes near
// an enemy airfield: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor20 {

// The 56 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 56> kCharacters;

// The 20 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 20> kEvents;

}  // namespace vantor20
