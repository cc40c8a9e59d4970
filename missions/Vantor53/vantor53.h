// The tables of the Vantor53 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor53 {

// The 33 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 33> kCharacters;

// The 23 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 23> kEvents;

// Mission variables of the lesson.
inline constexpr int kCheckState = 1;  // the lesson check, shared with Sead_TrainingBehavior
inline constexpr int kHits = 8;        // hits taken by "Player"

}  // namespace vantor53
