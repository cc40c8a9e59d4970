/*
 * Builds the Vantor48 module once from the text's init order, numbered from 1, and its sounds,
 * numbered from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor48_test {

const Module& vantor48() {
  static const Module module{VANTOR48_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor48_test
