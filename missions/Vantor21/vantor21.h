// The tables of the Vantor21 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor21 {

// The 44 mission characters in init order: ascending byte order of the
// entity names (capitals first, "Tent5" before "Tent50"). The
// GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 44> kCharacters;

// The 22 events in index order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 22> kEvents;

// The alarm that the events and the pursuing fighters share: 1.0 sends the
// fighters into the dogfight; 2.0, set when the rear fighter is lost, turns
// the side fighters on their primary targets. Nothing clears it.
inline constexpr int kAlarm = 1;

}  // namespace vantor21
