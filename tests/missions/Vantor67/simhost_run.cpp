/*
 * Builds the Vantor67 module once, with entities numbered from 1 in init order and sounds from
 * 500, and lists a trace's Sim_Script_ calls with their times.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor67_test {

const Module& vantor67() {
  static const Module module{VANTOR67_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(at(line.time, line.text));
  return calls;
}

}  // namespace vantor67_test
