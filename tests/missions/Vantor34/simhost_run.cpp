/*
 * Holds one Vantor34 Module, built on first use from the module, roster and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor34_test {

const Module& vantor34() {
  static const Module module{VANTOR34_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor34_test
