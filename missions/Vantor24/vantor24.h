// The tables of the Vantor24 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor24 {

// The 65 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 65> kCharacters;

// The 11 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 11> kEvents;

}  // namespace vantor24
