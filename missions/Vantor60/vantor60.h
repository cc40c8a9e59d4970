// The tables of the Vantor60 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor60 {

// The 68 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 68> kCharacters;

// The 19 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 19> kEvents;

// Raised by event 1; the waiting MiG pairs leave their route at 1.0.
inline constexpr int kMiGsRelease = 1;
// The MiGs shot down, counted by event 11.
inline constexpr int kMiGKills = 5;

}  // namespace vantor60
