/*
 * Returns one static module, built on first use from the roster and sound lists.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor58_test {

const Module& vantor58() {
  static const Module module{VANTOR58_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor58_test
