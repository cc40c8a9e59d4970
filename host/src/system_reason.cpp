#include "system_reason.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

OutputFile::~OutputFile() {
  flush();
  close();
}

OutputFile::int_type OutputFile::overflow(int_type c) {
  if (!flush()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int OutputFile::sync() { return flush() ? 0 : -1; }

bool OutputFile::flush() {
  if (handle_ == -1) return false;
  const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return write(buffer_.data(), size);
}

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

std::optional<std::string> OutputFile::create(const std::string& path) {
  // Shared as fopen shares it.
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return systemText(GetLastError(), path);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  buffer_.resize(65536);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return std::nullopt;
}

bool OutputFile::write(const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (WriteFile(reinterpret_cast<HANDLE>(handle_), data, chunk, &written, nullptr) == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

void OutputFile::close() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = -1;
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

std::optional<std::string> OutputFile::create(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file == -1) return oneLine(std::strerror(errno));
  handle_ = file;
  buffer_.resize(65536);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return std::nullopt;
}

bool OutputFile::write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(static_cast<int>(handle_), data, size);
    if (written == -1 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void OutputFile::close() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));
  handle_ = -1;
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
