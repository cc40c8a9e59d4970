// The host's own use of the operating system, beside the platform layer that
// every module shares: reading the scenario file, creating the trace file and
// loading the module, with the system's reason when one of them fails. The
// reasons are one line each: strerror and dlerror natively, FormatMessage's
// text on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace simhost::detail {

bool isFolder(const std::string& path);

// Appends the whole file to text; on failure, the system's reason.
std::optional<std::string> readWholeFile(const std::string& path, std::string& text);

// A file created or replaced for writing, through the system's own calls
// rather than the C++ library's, which drops the reason when it cannot open
// one. Written as a stream; a failure while writing is not reported.
class OutputFile : public std::streambuf {
 public:
  OutputFile() = default;
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Empty when the file is open; else the system's reason.
  std::optional<std::string> create(const std::string& path);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool flush();
  // Writes all of it; false on the system's refusal.
  bool write(const char* data, std::size_t size);
  void close();

  std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
  std::vector<char> buffer_;
};

// Called just before the platform layer loads a program, so that a reason
// afterwards is that load's.
void clearLoadFailure();
// Why the load of path just failed, in the loader's words.
std::string loadFailure(const std::string& path);

}  // namespace simhost::detail
