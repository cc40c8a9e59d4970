// How Vantor67's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor67_test {

using namespace module_test;

const Module& vantor67();

inline int idOf(std::string_view entity) { return vantor67().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor67().soundId(sound); }

// A scenario of the real Vantor67 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor67()) {}
};

// "<time> <call text>".
inline std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

// "<time> <call>" of every Sim_Script_ call, in trace order.
std::vector<std::string> scripts(const Trace& trace);

}  // namespace vantor67_test
