// The tables of the Vantor23 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor23 {

// The 49 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 49> kCharacters;

// The 21 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 21> kEvents;

// Mission variables of the counters. Nothing resets them: they count for as
// long as the module is loaded.
inline constexpr int kMig17Destroyed = 2;   // MiG17_1 to MiG17_4
inline constexpr int kRadarsDestroyed = 3;  // Sa_1Radar, Sa_2Radar
inline constexpr int kParkedDestroyed = 4;  // GroundMiG1 to GroundMiG8

}  // namespace vantor23
