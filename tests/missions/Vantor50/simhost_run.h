// How Vantor50's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor50_test {

using namespace module_test;

const Module &vantor50();

inline int idOf(std::string_view entity) { return vantor50().entityId(entity); }
inline int soundIdOf(std::string_view sound) {
  return vantor50().soundId(sound);
}

// A scenario of the real Vantor50 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor50()) {}
};

// "<time> <call>" of every Sim_Script_ call made while the host drives the
// entity's character.
std::vector<std::string> scriptsOf(const Trace &trace, std::string_view entity);

// "<time> <call text>".
std::string at(double time, std::string_view call);

// Calls as the trace spells them.
std::string reactionName(std::string_view name);
std::string debrief(std::string_view text);
std::string sound(std::string_view name, double delay = 0.0);
std::string record(std::string_view entity, int triggerState);
std::string fireRecord(int event, double delay = 0.0);
std::string script(std::string_view function, std::string_view entity);
std::string text(std::string_view shown);
// The host operation of a fire record's delivery, for Trace::callsDuring.
std::string fireOp(int event);

} // namespace vantor50_test
