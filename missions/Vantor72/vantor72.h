// The tables of the Vantor72 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor72 {

// The 97 mission characters in init order, which is the mission's own order
// and not sorted. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 97> kCharacters;

// The 18 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 18> kEvents;

}  // namespace vantor72
