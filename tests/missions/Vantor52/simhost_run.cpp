/*
 * Builds the one shared Vantor52 module, entities numbered from 1 and sounds from 500.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor52_test {

const Module& vantor52() {
  static const Module module{VANTOR52_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor52_test
