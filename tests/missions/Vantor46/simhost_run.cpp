/*
 * Builds the Vantor46 module once, on first call, and returns that same instance.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor46_test {

const Module& vantor46() {
  static const Module module{VANTOR46_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor46_test
