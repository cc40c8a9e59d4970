// The tables of the Vantor52 module, the hunt for the two mobile launchers in
// the east: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor52 {

// The 23 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 23> kCharacters;

// The 13 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 13> kEvents;

}  // namespace vantor52
