#include "platform/platform.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

const char* const kSelf = "/proc/self/exe";

// Compared by the file the link names, not by the link itself: under a
// tool such as valgrind only the link's text is the program's.
bool isMainProgram(const char* path) {
  char self[4096];
  mainProgramPath(self, sizeof self);
  struct stat program{};
  struct stat other{};
  return stat(self, &program) == 0 && stat(path, &other) == 0 && program.st_dev == other.st_dev &&
         program.st_ino == other.st_ino;
}

}  // namespace

void mainProgramPath(char* buffer, std::size_t size) {
  if (size == 0) return;
  ssize_t length = readlink(kSelf, buffer, size - 1);
  buffer[length < 0 ? 0 : length] = '\0';
}

ProgramHandle loadProgram(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  // glibc refuses to dlopen a position-independent main program by its path,
  // while Windows hands back the running program's handle: do the same here.
  if (isMainProgram(path)) return dlopen(nullptr, RTLD_NOW);
  return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

ExportAddress findExport(ProgramHandle program, const char* name) {
  if (program == nullptr) return nullptr;
  void* address = dlsym(program, name);
  ExportAddress result = nullptr;
  static_assert(sizeof(result) == sizeof(address));
  std::memcpy(&result, &address, sizeof(result));
  return result;
}

void unloadProgram(ProgramHandle program) {
  if (program != nullptr) dlclose(program);
}

}  // namespace platform
