// How Vantor28's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order (the
// numbering of examples/Vantor28.json).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor28_test {

using namespace module_test;

const Module& vantor28();

inline int idOf(std::string_view entity) { return vantor28().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor28().soundId(sound); }

struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor28()) {}
};

// "<time> <call>" of every Sim_Script_ call made while the host drives the
// entity's character: what its programs do.
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity);

// "<time> <call text>".
std::string at(double time, std::string_view call);

// Sim_Script_<function>(id of entity).
std::string script(std::string_view function, std::string_view entity);
// Sim_Script_MtrackPath(id of entity, path, 1, 0, 0, 0, seconds).
std::string path(std::string_view entity, std::string_view pathName, double seconds);
// Sim_Script_TplayMessage(id of sound).
std::string message(std::string_view sound);

}  // namespace vantor28_test
