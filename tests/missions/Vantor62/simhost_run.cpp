/*
 * Holds the one Vantor62 module description that idOf and soundIdOf resolve names against, built
 * on first use. It also turns a run's trace into the "<time> <call>" strings the tests compare,
 * keeping only the Sim_Script_ calls made for one entity.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor62_test {

const Module& vantor62() {
  static const Module module{VANTOR62_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity) {
  const int id = idOf(entity);
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.entity == id) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

std::string at(double time, std::string_view call) { return arg(time) + " " + std::string(call); }

}  // namespace vantor62_test
