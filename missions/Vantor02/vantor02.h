// The tables of the Vantor02 module, the escort of the VIP aircraft
// "Drovanth": its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor02 {

// The 34 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 34> kCharacters;

// The 21 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 21> kEvents;

}  // namespace vantor02
