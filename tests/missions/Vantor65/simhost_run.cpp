/*
 * Returns the Vantor65 module, built once on first call from the text's roster and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor65_test {

const Module &vantor65() {
  static const Module module{VANTOR65_MODULE, numbered(kInitOrder, 1),
                             numbered(kSounds, 500)};
  return module;
}

} // namespace vantor65_test
