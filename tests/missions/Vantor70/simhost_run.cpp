/*
 * Supplies the one Vantor70 module the helpers share and time-stamps a trace's filtered calls.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor70_test {

const Module& vantor70() {
  // It is built once; entities are numbered from 1 and sounds from 500.
  static const Module module{VANTOR70_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

std::vector<std::string> stampedCalls(const Trace& trace, const std::vector<std::string>& prefixes) {
  std::vector<std::string> calls;
  for (const Line& line : trace.filter(prefixes)) calls.push_back(at(line.time, line.text));
  return calls;
}

}  // namespace vantor70_test
