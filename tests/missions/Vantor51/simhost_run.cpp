/*
 * Builds the Vantor51 module once, with entities numbered from 1 and sounds from 500, and reduces
 * a trace to its timed Sim_Script_ calls.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor51_test {

const Module& vantor51() {
  static const Module module{VANTOR51_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

Calls scripts(const Trace& trace) {
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(at(line.time, line.text));
  return calls;
}

}  // namespace vantor51_test
