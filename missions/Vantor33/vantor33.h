// The tables of the Vantor33 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor33 {

// The 21 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 21> kCharacters;

// The 14 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 14> kEvents;

}  // namespace vantor33
