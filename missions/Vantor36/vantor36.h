// The tables of the Vantor36 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor36 {

// The 10 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 10> kCharacters;

// The 9 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 9> kEvents;

}  // namespace vantor36
