// The tables of the Vantor68 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor68 {

// The 63 mission characters in init order: ascending byte order of the
// entity names ("Camp1" < "Camp10" < "Camp19" < "Camp2"). The
// GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 63> kCharacters;

// The 19 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 19> kEvents;

// Set to 2.0 by event 10; the waiting Buick flight attacks at 2.0.
inline constexpr int kBuickRelease = 1;
// Counters of events 14, 8 and 7; nothing in the module clears them.
inline constexpr int kConvoyDestroyed = 8;
inline constexpr int kCampTargetsDestroyed = 9;
inline constexpr int kTransportsDestroyed = 10;

}  // namespace vantor68
