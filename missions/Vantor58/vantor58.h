// The tables of the Vantor58 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor58 {

// The 58 mission characters in init order (the mission's own order, not an
// alphabetical one); the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 58> kCharacters;

// The 18 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 18> kEvents;

}  // namespace vantor58
