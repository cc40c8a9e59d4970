// How Vantor20's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor20_test {

using namespace module_test;

const Module& vantor20();

inline int idOf(std::string_view entity) { return vantor20().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor20().soundId(sound); }

// A scenario of the real Vantor20 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor20()) {}
};

// "<time> <call text>".
inline std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

// "<time> <call>" of every call whose text begins with one of the prefixes, in trace order.
std::vector<std::string> stampedCalls(const Trace& trace, const std::vector<std::string>& prefixes);

}  // namespace vantor20_test
