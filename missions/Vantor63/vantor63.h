// The tables of the Vantor63 module, the strike on two targets among enemy
// fighters: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor63 {

// The 39 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 39> kCharacters;

// The 10 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 10> kEvents;

}  // namespace vantor63
