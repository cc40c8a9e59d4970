// How Vantor52's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string_view>

#include "module_run.h"

namespace vantor52_test {

using namespace module_test;

const Module& vantor52();

inline int idOf(std::string_view entity) { return vantor52().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor52().soundId(sound); }

// A scenario of the real Vantor52 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor52()) {}
};

}  // namespace vantor52_test
