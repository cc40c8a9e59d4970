// The tables of the Vantor38 module, the transports landing at an airfield:
// its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor38 {

// The 22 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 22> kCharacters;

// The 15 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 15> kEvents;

}  // namespace vantor38
