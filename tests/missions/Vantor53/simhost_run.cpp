/*
 * Builds the Vantor53 module once, with the init order numbered from 1 and the sounds numbered
 * from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor53_test {

const Module& vantor53() {
  static const Module module{VANTOR53_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor53_test
