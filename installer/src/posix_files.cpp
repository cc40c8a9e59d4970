#include "brelto/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brelto {
namespace {

[[noreturn]] void fail(int error, const std::string& path) {
  throw fw::FileException(fw::causeFromErrno(error), error, path);
}

// What deleting the file would meet first: it must be there and not be a
// folder (on Windows neither a deletion nor a re-creation takes a folder).
void checkRemovable(const std::string& path) {
  struct stat info {};
  if (::lstat(posixPath(path).c_str(), &info) != 0) fail(errno, path);
  if (S_ISDIR(info.st_mode)) fail(EISDIR, path);
}

class PosixFile : public fw::File {
 public:
  PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void write(std::span<const std::byte> bytes) override {
    // write() may take part of a buffer and the rest on the next call; it is
    // a full disk only when no more goes.
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        fail(errno, path_);
      }
      if (written == 0) throw fw::FileException(fw::FileException::diskFull, ENOSPC, path_);
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
  }

  void flush() override {
    if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno, path_);
  }

  void close() override {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno, path_);
  }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

std::string posixPath(const std::string& path) {
  std::string result = path;
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}

std::unique_ptr<fw::File> PosixFileSystem::create(const std::string& path, fw::Creation how) {
  const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (how == fw::Creation::always ? O_TRUNC : O_EXCL);
  const int fd = ::open(posixPath(path).c_str(), flags, 0666);
  if (fd < 0) fail(errno, path);
  return std::make_unique<PosixFile>(fd, path);
}

void PosixFileSystem::remove(const std::string& path) {
  if (::unlink(posixPath(path).c_str()) != 0) fail(errno, path);
}

bool PosixFileSystem::exists(const std::string& path) {
  struct stat info {};
  if (::lstat(posixPath(path).c_str(), &info) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  fail(errno, path);
}

void PosixFileSystem::moveAside(const std::string& path, const std::string& aside) {
  checkRemovable(path);
  rename(path, aside);
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(posixPath(from).c_str(), posixPath(to).c_str()) != 0) fail(errno, from);
}

void PosixFileSystem::removeAll(const std::vector<std::string>& paths) {
  // In one folder, unlinking needs what the checks and the earlier move
  // aside already met, so after the checks nothing is expected to fail.
  for (const std::string& path : paths) checkRemovable(path);
  for (const std::string& path : paths) remove(path);
}

}  // namespace brelto
