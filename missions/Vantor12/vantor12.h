// The tables of the Vantor12 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor12 {

// The 51 mission characters in init order: the first 35 in ascending byte
// order of the entity names, then HQ1 to HQ11 in number order, the four
// sensor targets and Target4sensor. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 51> kCharacters;

// The 15 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 15> kEvents;

}  // namespace vantor12
