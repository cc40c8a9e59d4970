// The tables of the Vantor48 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor48 {

// The 38 mission characters in init order, the mission's own: the fighters,
// the helicopters, "Sen_1" and "Tanker_1", then the two units with their
// targets, four more fighters and the two sensors. The GlobalCharacter
// follows them.
extern const std::array<runtime::CharacterSpec, 38> kCharacters;

// The 26 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 26> kEvents;

}  // namespace vantor48
