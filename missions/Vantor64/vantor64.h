// The tables of the Vantor64 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor64 {

// The 67 mission characters in init order: ascending byte order of the
// entity names, except that Fire3 comes after TargetSensor9. The
// GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 67> kCharacters;

// The 15 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 15> kEvents;

// The zone mode that event 1 and every DMZBehavior share.
inline constexpr int kZoneMode = 1;

}  // namespace vantor64
