/*
 * Builds the Vantor17 Module once, on first call, from the text's roster and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor17_test {

const Module& vantor17() {
  static const Module module{VANTOR17_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor17_test
