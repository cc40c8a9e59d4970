/*
 * Returns one Vantor59 module, built on first call from the init order and sound lists.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor59_test {

const Module& vantor59() {
  static const Module module{VANTOR59_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor59_test
