/*
 * Builds the Vantor39 module once, numbering entities from 1 in init order and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor39_test {

const Module& vantor39() {
  static const Module module{VANTOR39_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor39_test
