/*
 * Builds the mission module once, with roster names numbered from 1 and sound names from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor66_test {

const Module& vantor66() {
  static const Module module{VANTOR66_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor66_test
