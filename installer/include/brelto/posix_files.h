#pragma once
// The file services on a POSIX system, for running the patch logic natively.
// Paths are given as on Windows: a backslash separates folders, and
// separators in a row count as one, and file names are told apart
// regardless of case, as they are there.

#include <string>

#include "brelto/framework.h"

namespace brelto {

// The path with every backslash turned into a slash.
std::string posixPath(const std::string& path);

class PosixFileSystem : public fw::FileSystem {
 public:
  std::unique_ptr<fw::File> create(const std::string& path, fw::Creation how) override;
  void remove(const std::string& path) override;
  bool exists(const std::string& path) override;
  std::string storedName(const std::string& path) override;
  std::string read(const std::string& path, std::size_t limit) override;
  void moveAside(const std::string& path, const std::string& aside) override;
  void rename(const std::string& from, const std::string& to) override;
  void removeAll(const std::vector<std::string>& paths) override;
  std::unique_ptr<fw::Lock> lock(const std::string& path) override;
};

}  // namespace brelto
