// The host's own use of the operating system, beside the platform layer that
// every module shares: reading the scenario file and loading the module, with
// the system's reason when either fails. The reasons are one line each:
// strerror and dlerror natively, FormatMessage's text on Windows.
#pragma once

#include <optional>
#include <string>

namespace simhost::detail {

bool isFolder(const std::string& path);

// Appends the whole file to text; on failure, the system's reason.
std::optional<std::string> readWholeFile(const std::string& path, std::string& text);

// Called just before the platform layer loads a program, so that a reason
// afterwards is that load's.
void clearLoadFailure();
// Why the load of path just failed, in the loader's words.
std::string loadFailure(const std::string& path);

}  // namespace simhost::detail
