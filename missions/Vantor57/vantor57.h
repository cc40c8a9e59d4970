// The tables of the Vantor57 module, the low-level flying lesson of
// "Austin1": its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor57 {

// The 60 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 60> kCharacters;

// The 17 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 17> kEvents;

}  // namespace vantor57
