#include "platform/platform.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>

namespace platform {

void mainProgramPath(char* buffer, std::size_t size) {
  if (size == 0) return;
  const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
  // A path that does not fit comes back cut to capacity - 1 characters (and,
  // before Vista, without its NUL): end it here either way.
  const DWORD length = GetModuleFileNameA(nullptr, buffer, capacity);
  buffer[length < capacity ? length : capacity - 1] = '\0';
}

ProgramHandle loadProgram(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  // LoadLibraryA wants backslashes; scripts and tests hand over forward ones.
  std::string native(path);
  for (char& c : native) {
    if (c == '/') c = '\\';
  }
  return LoadLibraryA(native.c_str());
}

ExportAddress findExport(ProgramHandle program, const char* name) {
  if (program == nullptr) return nullptr;
  return reinterpret_cast<ExportAddress>(GetProcAddress(static_cast<HMODULE>(program), name));
}

void unloadProgram(ProgramHandle program) {
  if (program != nullptr) FreeLibrary(static_cast<HMODULE>(program));
}

}  // namespace platform
