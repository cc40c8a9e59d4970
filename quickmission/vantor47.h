// The quick-mission module Vantor47: generic characters whose types the host
// asks for by name, and a GlobalCharacter that reads the mission's events
// from the host (interpreter.h).
#pragma once

#include <array>

#include "runtime/mission_character.h"

namespace vantor47 {

// The fifteen generic characters in init order; the GlobalCharacter follows them.
extern const std::array<runtime::CharacterSpec, 15> kCharacters;

}  // namespace vantor47
