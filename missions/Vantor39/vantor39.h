// The tables of the Vantor39 module, the designation of the three missile
// launchers: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor39 {

// The 26 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 26> kCharacters;

// The 10 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 10> kEvents;

}  // namespace vantor39
