// The tables of the Vantor27 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor27 {

// The 22 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 22> kCharacters;

// The 6 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 6> kEvents;

}  // namespace vantor27
