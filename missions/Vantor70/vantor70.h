// The tables of the Vantor70 module, the support of a ground force with
// laser designation: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor70 {

// The 55 mission characters in init order: ascending byte order of the
// entity names ("EnemyHQ1" before "EnemyHQ10"). The GlobalCharacter follows.
extern const std::array<runtime::CharacterSpec, 55> kCharacters;

// The 17 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 17> kEvents;

// Mission variable of the counter of destroyed air threats. Nothing resets
// it: it counts for as long as the module is loaded.
inline constexpr int kAirThreatsDown = 1;

}  // namespace vantor70
