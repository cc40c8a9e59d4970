/*
 * Builds the module once, on first call, and hands every caller that instance.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor22_test {

const Module& vantor22() {
  static const Module module{VANTOR22_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor22_test
