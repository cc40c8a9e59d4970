/*
 * Builds the Vantor54 module once, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor54_test {

const Module& vantor54() {
  static const Module module{VANTOR54_MODULE, numbered(allEntities(), 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor54_test
