// The tables of the Vantor51 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor51 {

// The 71 mission characters in init order, which is the mission's own order
// and not a sorted one. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 71> kCharacters;

// The 12 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 12> kEvents;

// Mission variable of the bomber counter. Nothing resets it: it counts for as
// long as the module is loaded.
inline constexpr int kBombersDown = 1;

}  // namespace vantor51
