// How Vantor01's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string_view>

#include "module_run.h"

namespace vantor01_test {

using namespace module_test;

const Module& vantor01();

inline int idOf(std::string_view entity) { return vantor01().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor01().soundId(sound); }

// A scenario of the real Vantor01 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor01()) {}
};

// "<time> <text>", the way the tests list calls with their times.
inline std::string at(double time, const std::string& text) { return arg(time) + " " + text; }

}  // namespace vantor01_test
