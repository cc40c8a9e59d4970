// How Vantor70's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor70_test {

using namespace module_test;

const Module& vantor70();

inline int idOf(std::string_view entity) { return vantor70().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor70().soundId(sound); }

// A scenario of the real Vantor70 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor70()) {}
};

// "<time> <call text>".
inline std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

// "<time> <call>" of every call whose text begins with one of the prefixes, in trace order.
std::vector<std::string> stampedCalls(const Trace& trace, const std::vector<std::string>& prefixes);

}  // namespace vantor70_test
