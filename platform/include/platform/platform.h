// The few operating-system services a module and the stand-in host need:
// the running main program's path, loading a program by path and finding an
// export by name. One POSIX and one Win32 implementation; callers see neither.
#pragma once

#include <cstddef>

namespace platform {

using ProgramHandle = void*;
using ExportAddress = void (*)();

// Writes the full path of the process's main program into buffer, at most
// size - 1 characters, always NUL-terminated (size must be at least 1).
void mainProgramPath(char* buffer, std::size_t size);

// Loads the program at path; the running main program's own path yields its
// handle. Null when it cannot be loaded.
ProgramHandle loadProgram(const char* path);

// The address of the export of that name, or null.
ExportAddress findExport(ProgramHandle program, const char* name);

// Releases a handle from loadProgram; null is ignored.
void unloadProgram(ProgramHandle program);

}  // namespace platform
