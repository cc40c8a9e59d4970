// Vantor54's names for the shared module-test helper (module_run.h): entity
// ids are the position of the name in byte order, from 1, and sound ids start
// at 500 in kSounds order (text_tables.h). The GlobalCharacter is entity 0.
#pragma once

#include <string_view>

#include "module_run.h"

namespace vantor54_test {

using namespace module_test;

const Module& vantor54();

inline int idOf(std::string_view entity) { return vantor54().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor54().soundId(sound); }

// A scenario of the real Vantor54 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor54()) {}
};

}  // namespace vantor54_test
