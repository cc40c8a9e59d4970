// The tables of the Vantor43 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor43 {

// The 91 mission characters in init order: the first 83 in ascending byte
// order of the entity names, then Mig7 to Mig10 and Xmig1 to Xmig4 appended
// out of that order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 91> kCharacters;

// The 13 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 13> kEvents;

} // namespace vantor43
