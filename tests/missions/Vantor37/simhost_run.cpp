/*
 * Builds the Vantor37 module once, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor37_test {

const Module& vantor37() {
  static const Module module{VANTOR37_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor37_test
