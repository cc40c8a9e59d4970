/*
 * Holds one Module shared by all tests, built on first use from the module, the roster and the
 * sound names.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor64_test {

const Module& vantor64() {
  static const Module module{VANTOR64_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor64_test
