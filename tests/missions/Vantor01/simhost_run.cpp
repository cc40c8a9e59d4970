/*
 * Builds the Vantor01 module once, numbering entities from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor01_test {

const Module& vantor01() {
  static const Module module{VANTOR01_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor01_test
