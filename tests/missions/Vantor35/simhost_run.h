// How Vantor35's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor35_test {

using namespace module_test;

const Module& vantor35();

inline int idOf(std::string_view entity) { return vantor35().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor35().soundId(sound); }

// A scenario of the real Vantor35 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor35()) {}
};

// Calls as the trace spells them, with the module's ids.
inline std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
// A call that takes the entity's own id only: own("Sim_Script_Mhover", "Tank_1_1").
inline std::string own(std::string_view function, std::string_view entity) {
  return callText(function, {arg(idOf(entity))});
}
inline std::string message(std::string_view sound) {
  return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}
inline std::string trackPath(std::string_view entity, std::string_view path, double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(path), "1", "0", "0", "0", arg(seconds)});
}
// The kEventSetStates record an event schedules to the entity.
inline std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}

// "<time> <call>" of every Sim_Script_ call whose first argument is the entity's id.
inline std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0) continue;
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')') calls.push_back(at(line.time, line.text));
  }
  return calls;
}

// "<time> <call>" of every line that begins with one of the prefixes.
inline std::vector<std::string> timeline(const Trace& trace, const std::vector<std::string>& prefixes) {
  std::vector<std::string> found;
  for (const Line& line : trace.filter(prefixes)) found.push_back(at(line.time, line.text));
  return found;
}

}  // namespace vantor35_test
