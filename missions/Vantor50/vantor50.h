// The tables of the Vantor50 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor50 {

// The 99 mission characters in init order (ascending byte order of the
// entity names). The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 99> kCharacters;

// The 78 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 78> kEvents;

// Mission variables of this module. Nothing in the module resets them, and
// the module only ever adds 1.0 to them.
constexpr int kCrossings = 1; // bandits counted across the border (event 1)
constexpr int kBanditsCounted = 2;    // runs of "CountDesBandits" (event 7)
constexpr int kSensorsDestroyed = 10; // sensors reported destroyed (event 76)

} // namespace vantor50
