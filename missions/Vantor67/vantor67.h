// The tables of the Vantor67 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor67 {

// The 30 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 30> kCharacters;

// The 14 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 14> kEvents;

// The mission variables. Nothing resets them: they hold for as long as the
// module is loaded.
inline constexpr int kFightersSignal = 1;  // 1.0 sends the fighters to combat air patrol
inline constexpr int kFightersDown = 4;
inline constexpr int kHelicoptersDown = 5;
inline constexpr int kRadarsDown = 6;
inline constexpr int kTowerApproached = 7;
inline constexpr int kTowerDepartures = 8;

}  // namespace vantor67
