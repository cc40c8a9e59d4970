#include "system_reason.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#endif

namespace simhost::detail {

namespace {

// Messages end in the system's reason and stay on one line: some system
// texts end in CR LF, or break in the middle.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

#if defined(_WIN32)
// The system's text for a Win32 error code.
std::string systemText(DWORD code, const std::string& path) {
  char text[512];
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                      text, sizeof text, nullptr);
  if (length == 0) return "system error " + std::to_string(code);
  std::string reason = oneLine(std::string(text, length));
  // Some texts name the file by an insert ("%1 is not a valid Win32 application.").
  if (const auto at = reason.find("%1"); at != std::string::npos) reason.replace(at, 2, path);
  return reason;
}
#endif

}  // namespace

#if defined(_WIN32)

bool isFolder(const std::string& path) {
  // Unlike the C runtime's stat, this takes a folder with a trailing slash.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Through Win32 rather than the C runtime, whose errno keeps only a coarse
// mapping of the system's error (a sharing violation becomes EACCES).
std::optional<std::string> readWholeFile(const std::string& path, std::string& text) {
  // Shared as fopen shares it: others may still write the file meanwhile.
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return systemText(GetLastError(), path);
  char buffer[65536];
  DWORD count = 0;
  std::optional<std::string> reason;
  while (true) {
    if (ReadFile(file, buffer, sizeof buffer, &count, nullptr) == 0) {
      reason = systemText(GetLastError(), path);
      break;
    }
    if (count == 0) break;
    text.append(buffer, count);
  }
  CloseHandle(file);
  return reason;
}

void clearLoadFailure() { SetLastError(0); }

std::string loadFailure(const std::string& path) {
  DWORD code = GetLastError();
  // Only an empty path fails before LoadLibraryA is asked.
  if (code == 0) code = ERROR_MOD_NOT_FOUND;
  return systemText(code, path);
}

#else

bool isFolder(const std::string& path) {
  struct stat status{};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return oneLine(std::strerror(errno));
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  const int error = std::ferror(file) != 0 ? errno : 0;
  std::fclose(file);
  if (error != 0) return oneLine(std::strerror(error));
  return std::nullopt;
}

void clearLoadFailure() { dlerror(); }

std::string loadFailure(const std::string& path) {
  const char* text = dlerror();
  // Only an empty path fails before dlopen is asked: it names no file.
  if (text == nullptr) return std::strerror(ENOENT);
  std::string reason = oneLine(text);
  // The text begins with the path, which the message names already; a reason
  // about another file (a library the module needs) keeps its name.
  if (const std::string own = path + ": "; reason.starts_with(own)) reason.erase(0, own.size());
  return reason;
}

#endif

}  // namespace simhost::detail
