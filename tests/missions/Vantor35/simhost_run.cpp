/*
 * Builds the Vantor35 module once, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor35_test {

const Module& vantor35() {
  static const Module module{VANTOR35_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor35_test
