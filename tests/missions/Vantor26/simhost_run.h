// How Vantor26's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string_view>

#include "module_run.h"

namespace vantor26_test {

using namespace module_test;

const Module& vantor26();

inline int idOf(std::string_view entity) { return vantor26().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor26().soundId(sound); }

// A scenario of the real Vantor26 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor26()) {}
};

}  // namespace vantor26_test
