// The tables of the Vantor71 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor71 {

// The 48 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 48> kCharacters;

// The 13 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 13> kEvents;

}  // namespace vantor71
