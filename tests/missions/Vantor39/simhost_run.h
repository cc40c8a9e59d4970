// How Vantor39's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string_view>

#include "module_run.h"

namespace vantor39_test {

using namespace module_test;

const Module& vantor39();

inline int idOf(std::string_view entity) { return vantor39().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor39().soundId(sound); }

// A scenario of the real Vantor39 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor39()) {}
};

}  // namespace vantor39_test
