// How Vantor62's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor62_test {

using namespace module_test;

const Module& vantor62();

inline int idOf(std::string_view entity) { return vantor62().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor62().soundId(sound); }

// A scenario of the real Vantor62 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor62()) {}
};

// "<time> <call>" of every Sim_Script_ call made while the host drives the
// entity's character: what its program does, plus any such call of its
// library behaviour.
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity);

// "<time> <call text>".
std::string at(double time, std::string_view call);

}  // namespace vantor62_test
