// The tables of the Vantor34 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor34 {

// The 73 mission characters in init order. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 73> kCharacters;

// The 24 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 24> kEvents;

}  // namespace vantor34
