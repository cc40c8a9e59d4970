/*
 * Builds the Vantor43 module once, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor43_test {

const Module &vantor43() {
  static const Module module{VANTOR43_MODULE, numbered(kInitOrder, 1),
                             numbered(kSounds, 500)};
  return module;
}

} // namespace vantor43_test
