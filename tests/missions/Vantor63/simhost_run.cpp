/*
 * Builds the mission module description once and supplies the text builders the host tests compare
 * against. vantor63() pairs the module with entity and sound numberings taken from the text
 * tables. at() prefixes a call with its time, and script(), path() and message() build Sim_Script_
 * calls from entity and sound names. scriptsOf() pulls one entity's script calls out of a trace in
 * the same time-stamped form, so that a test can compare both sides directly.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor63_test {

// The function-local static is built on the first call and shared by every later call. Entities
// are numbered from 1 in kInitOrder order and sounds from 500 in kSounds order, so a reordering of
// either table changes the ids every expected call text is built from.
const Module& vantor63() {
  static const Module module{VANTOR63_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

// The filter keeps only lines containing the Sim_Script_ prefix, and the entity check then drops
// other entities' script calls. The result uses the same at() form as the expected lists.
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity) {
  const int id = idOf(entity);
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.entity == id) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

// For example, at(1.5, call) yields arg(1.5), one space, then the call text. Every timeline in
// these tests compares strings built this way.
std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}

std::string path(std::string_view entity, std::string_view pathName, double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(pathName), "1", "0", "0", "0", arg(seconds)});
}

std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

}  // namespace vantor63_test
