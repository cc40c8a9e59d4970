/*
 * Builds the Vantor40 module once on first use, numbering roster from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor40_test {

const Module& vantor40() {
  static const Module module{VANTOR40_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor40_test
