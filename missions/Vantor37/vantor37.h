// The tables of the Vantor37 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor37 {

// The 36 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 36> kCharacters;

// The 16 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 16> kEvents;

}  // namespace vantor37
