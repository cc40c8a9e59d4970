// The tables of the Vantor40 module, the contest of a blue and a red side:
// its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor40 {

// The 34 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 34> kCharacters;

// The 14 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 14> kEvents;

}  // namespace vantor40
