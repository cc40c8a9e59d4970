/*
 * Builds the Vantor04 module description once, numbering the text tables' entities from 1 and
 * sounds from 500, and extracts a trace's timed Sim_Script_ calls.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor04_test {

const Module& vantor04() {
  static const Module module{VANTOR04_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

Calls scripts(const Trace& trace) {
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(at(line.time, line.text));
  return calls;
}

}  // namespace vantor04_test
