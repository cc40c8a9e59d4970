// The tables of the Vantor44 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor44 {

// The 70 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 70> kCharacters;

// The 10 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 10> kEvents;

// The count of destroyed fighters. Nothing resets it: it counts for as long
// as the module is loaded.
inline constexpr int kFightersDestroyed = 1;

}  // namespace vantor44
