/*
 * Builds the Vantor57 module once, with the roster numbered from 1 and the sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor57_test {

const Module& vantor57() {
  static const Module module{VANTOR57_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor57_test
