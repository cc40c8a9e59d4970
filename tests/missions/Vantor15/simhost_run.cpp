/*
 * Builds the Module once, on first call, from the init order and the sound list.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor15_test {

// Every caller shares the one function-local static Module, so its entity and sound tables are
// built only on the first call.
const Module& vantor15() {
  static const Module module{VANTOR15_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}

}  // namespace vantor15_test
