// The tables of the Vantor18 module: its roster. Its GlobalCharacter has no events.
#pragma once

#include <array>

#include "runtime/mission_character.h"

namespace vantor18 {

// The 26 mission characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 26> kCharacters;

}  // namespace vantor18
