// The tables of the Vantor19 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor19 {

// The 50 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 50> kCharacters;

// The 18 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 18> kEvents;

// The count of destroyed helicopter sensors. Nothing resets it: it counts for
// as long as the module is loaded.
inline constexpr int kHelicoptersDown = 1;

}  // namespace vantor19
