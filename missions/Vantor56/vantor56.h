// The tables of the Vantor56 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor56 {

// The 28 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 28> kCharacters;

// The 12 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 12> kEvents;

}  // namespace vantor56
