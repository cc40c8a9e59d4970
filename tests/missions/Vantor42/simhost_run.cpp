/*
 * Gives one Vantor42 Module, built on the first call from the text tables and shared by every
 * later call.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor42_test {

const Module& vantor42() {
  static const Module module{VANTOR42_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor42_test
