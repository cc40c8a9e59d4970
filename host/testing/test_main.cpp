// The main of every add_host_test executable: it binds the runtime's host
// table to the executable's own exports, as init does in a module, so that
// characters built in process call the stand-in host.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/platform.h"
#include "runtime/host_api.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  char self[1024];
  platform::mainProgramPath(self, sizeof self);
  if (!runtime::loadHost(self)) {
    std::fprintf(stderr, "cannot load this program (%s) as the host\n", self);
    return 2;
  }
  return RUN_ALL_TESTS();
}
