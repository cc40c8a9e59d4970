// The tables of the Vantor65 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor65 {

// The 86 mission characters in init order: byte order of the entity names,
// but "SP_2" last. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 86> kCharacters;

// The 24 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 24> kEvents;

} // namespace vantor65
