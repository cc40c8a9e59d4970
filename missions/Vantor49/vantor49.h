// The tables of the Vantor49 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor49 {

// The 26 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 26> kCharacters;

// The 13 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 13> kEvents;

}  // namespace vantor49
