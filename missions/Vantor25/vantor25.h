// The tables of the Vantor25 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor25 {

// The 30 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 30> kCharacters;

// The 7 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 7> kEvents;

}  // namespace vantor25
