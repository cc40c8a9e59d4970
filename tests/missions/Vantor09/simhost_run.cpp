/*
 * Builds the Vantor09 module once and formats the expected call texts that the roster tests
 * compare with a run's trace. The module is given the init order numbered from 1 and the sounds
 * numbered from 500. The other helpers look up each entity's id through idOf and each sound's id
 * through soundIdOf. at puts the time in front of a call, and scriptsOf uses it to list one
 * entity's Sim_Script_ lines in trace order.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor09_test {

const Module& vantor09() {
  // The static local is built on the first call, and every later test shares that same module.
  static const Module module{VANTOR09_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

Calls scriptsOf(const Trace& trace, std::string_view entity) {
  const int id = idOf(entity);
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.entity == id) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}

std::string path(std::string_view entity, std::string_view pathName, double seconds) {
  // The four fixed arguments sit between the path name and the seconds, so path("MI24_3",
  // "MI24_Path3", 180) matches an MtrackPath call that ends in 180.
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(pathName), "1", "0", "0", "0", arg(seconds)});
}

std::string launch(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}

std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

}  // namespace vantor09_test
