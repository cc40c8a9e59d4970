#include <iostream>
#include <string>
#include <vector>

#include "simhost/host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return simhost::runCommandLine(args, std::cout, std::cerr);
}
