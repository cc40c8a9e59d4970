// The tables of the Vantor16 module, the contest around the vehicle column:
// its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor16 {

// The 38 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 38> kCharacters;

// The 11 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 11> kEvents;

}  // namespace vantor16
