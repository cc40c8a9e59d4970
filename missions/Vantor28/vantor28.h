// The tables of the Vantor28 module, the fight among helicopters, fighters
// and boats: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor28 {

// The 45 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 45> kCharacters;

// The 11 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 11> kEvents;

}  // namespace vantor28
