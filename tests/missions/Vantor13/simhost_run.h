// How Vantor13's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor13_test {

using namespace module_test;

const Module& vantor13();

inline int idOf(std::string_view entity) { return vantor13().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor13().soundId(sound); }

// A scenario of the real Vantor13 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor13()) {}
};

// "<time> <call>" of every Sim_Script_ call made while the host drives the
// entity's character: what its programs do (the library behaviours of this
// module make no such call).
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity);

// "<time> <call text>".
std::string at(double time, std::string_view call);

}  // namespace vantor13_test
