// The tables of the Vantor26 module, the flight into the SAM area: its roster
// and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor26 {

// The 46 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 46> kCharacters;

// The 10 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 10> kEvents;

}  // namespace vantor26
