// The tables of the Vantor55 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor55 {

// The 73 mission characters in init order, the mission's own (not sorted:
// "Mig_4" comes before "Kestrow1"). The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 73> kCharacters;

// The 19 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 19> kEvents;

} // namespace vantor55
