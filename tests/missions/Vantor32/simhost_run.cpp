/*
 * Builds the Vantor32 module once, numbering the init-order names from 1 and the sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor32_test {

const Module& vantor32() {
  static const Module module{VANTOR32_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor32_test
