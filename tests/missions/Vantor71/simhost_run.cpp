/*
 * Builds the Vantor71 module once from the text's init order and sounds.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor71_test {

const Module& vantor71() {
  static const Module module{VANTOR71_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor71_test
