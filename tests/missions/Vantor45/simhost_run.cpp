/*
 * Builds the shared Vantor45 Module once, numbering roster from 1, sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor45_test {

const Module& vantor45() {
  static const Module module{VANTOR45_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor45_test
