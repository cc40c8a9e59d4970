/*
 * Builds the Vantor16 Module once, on first call, from the text's roster and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor16_test {

const Module& vantor16() {
  static const Module module{VANTOR16_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor16_test
