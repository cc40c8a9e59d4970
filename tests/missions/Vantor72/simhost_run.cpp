/*
 * Builds the Vantor72 Module once, on first call, from the text's roster and sounds, and hands
 * every caller that same instance.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor72_test {

const Module& vantor72() {
  static const Module module{VANTOR72_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor72_test
