/*
 * Builds the Vantor14 module once, on first call, from the text's roster and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor14_test {

const Module &vantor14() {
  static const Module module{VANTOR14_MODULE, numbered(kInitOrder, 1),
                             numbered(kSounds, 500)};
  return module;
}

} // namespace vantor14_test
