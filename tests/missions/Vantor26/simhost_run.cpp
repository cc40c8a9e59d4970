/*
 * Builds the single Vantor26 Module shared by idOf, soundIdOf and Scenario, numbering entities
 * from 1 in kInitOrder order and sounds from 500 in kSounds order.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor26_test {

const Module& vantor26() {
  static const Module module{VANTOR26_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor26_test
