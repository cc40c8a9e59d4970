#include <iostream>
#include <string>
#include <vector>

#include "simhost/host.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The C runtime would write each '\n' of the trace as CR LF; the trace on
  // standard output has the same bytes as on every other platform.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  return simhost::runCommandLine(args, std::cout, std::cerr);
}
