#include "platform/platform.h"

#include <windows.h>

namespace platform {

void mainProgramPath(char* buffer, std::size_t size) {
  if (size == 0) return;
  DWORD length = GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size - 1));
  buffer[length < size ? length : size - 1] = '\0';
}

ProgramHandle loadProgram(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  return LoadLibraryA(path);
}

ExportAddress findExport(ProgramHandle program, const char* name) {
  if (program == nullptr) return nullptr;
  return reinterpret_cast<ExportAddress>(GetProcAddress(static_cast<HMODULE>(program), name));
}

void unloadProgram(ProgramHandle program) {
  if (program != nullptr) FreeLibrary(static_cast<HMODULE>(program));
}

}  // namespace platform
