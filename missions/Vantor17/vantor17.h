// The tables of the Vantor17 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor17 {

// The 102 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 102> kCharacters;

// The 22 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 22> kEvents;

}  // namespace vantor17
