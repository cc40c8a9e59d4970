// The tables of the Vantor73 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor73 {

// The 72 mission characters in init order, the mission's own (not sorted:
// "Hut52" to "Smoker6" follow "Zil2"). The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 72> kCharacters;

// The 16 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 16> kEvents;

} // namespace vantor73
