/*
 * Builds the Vantor02 module on first use, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor02_test {

const Module& vantor02() {
  static const Module module{VANTOR02_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor02_test
