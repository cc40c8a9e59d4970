// The tables of the Vantor59 module: its roster and its events.
#pragma once

#include <array>

#include "runtime/event_behavior.h"
#include "runtime/mission_character.h"

namespace vantor59 {

// The 84 mission characters in init order: ascending byte order of the
// entity names. The GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 84> kCharacters;

// The 23 events in number order: kEvents[k - 1] is event k.
extern const std::array<runtime::EventSpec, 23> kEvents;

// Mission variables of the event script. Variable 2 is the lesson stage of
// the formation-lesson behaviours; the events leave it alone.
inline constexpr int kFighterRole = 1;             // 1.0 sends the waiting fighters on patrol
inline constexpr int kSuhoiDestroyed = 3;          // Suhoi1, Suhoi2
inline constexpr int kSensorsDestroyed = 4;        // SensorAustin to SensorDodge
inline constexpr int kTanksDestroyed = 5;          // Tank1 to Tank6
inline constexpr int kRolandsDestroyed = 6;        // Roland1, Roland2
inline constexpr int kSa2Destroyed = 7;            // Sa2_1_1, Sa2_2_1
inline constexpr int kSuhoi35Destroyed = 8;        // Suhoi3, Suhoi4
inline constexpr int kMig29Destroyed = 9;          // MiG29_1, MiG29_2
inline constexpr int kSensorBuildsDestroyed = 10;  // SensorBuild1, SensorBuild2

}  // namespace vantor59
