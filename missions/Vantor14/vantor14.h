// The tables of the Vantor14 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor14 {

// The 81 mission characters in init order: ascending byte order of the
// entity names, but for Fence4 before Fence1 to Fence3 and XSU_3, XSU_4
// after Zil3. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 81> kCharacters;

// The 29 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 29> kEvents;

} // namespace vantor14
