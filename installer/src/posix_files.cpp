#include "brelto/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brelto {
namespace {

[[noreturn]] void fail(int error, const std::string& path) {
  throw fw::FileException(fw::causeFromErrno(error), error, path);
}

// Names are told apart regardless of case, as Windows does: a file name
// that is not there as spelt is the entry of its folder that matches it
// regardless of case, if one does.
std::string onDisk(const std::string& path) {
  std::string posix = posixPath(path);
  struct stat info {};
  if (::lstat(posix.c_str(), &info) == 0 || errno != ENOENT) return posix;
  const std::size_t slash = posix.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : posix.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? posix : posix.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return posix;
  while (const dirent* entry = ::readdir(dir)) {
    if (fw::sameFileName(entry->d_name, name)) {
      posix = (slash == std::string::npos ? std::string() : folder) + entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return posix;
}

// What deleting the file would meet first: it must be there and not be a
// folder (on Windows neither a deletion nor a re-creation takes a folder).
void checkRemovable(const std::string& path) {
  struct stat info {};
  if (::lstat(onDisk(path).c_str(), &info) != 0) fail(errno, path);
  if (S_ISDIR(info.st_mode)) fail(EISDIR, path);
}

class PosixLock : public fw::Lock {
 public:
  PosixLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // The name goes first, so that whoever opens the file next makes a new
  // one.
  ~PosixLock() override {
    ::unlink(path_.c_str());
    ::close(fd_);
  }

 private:
  int fd_;
  std::string path_;
};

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
  const int fd = ::open(onDisk(path).c_str(), flags, 0666);
  if (fd < 0) fail(errno, path);
  return std::make_unique<PosixFile>(fd, path);
}

void PosixFileSystem::remove(const std::string& path) {
  if (::unlink(onDisk(path).c_str()) != 0) fail(errno, path);
}

bool PosixFileSystem::exists(const std::string& path) {
  struct stat info {};
  if (::lstat(onDisk(path).c_str(), &info) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  fail(errno, path);
}

std::string PosixFileSystem::storedName(const std::string& path) {
  const std::string found = onDisk(path);
  struct stat info {};
  if (::lstat(found.c_str(), &info) != 0) fail(errno, path);
  return found.substr(found.rfind('/') + 1);
}

std::string PosixFileSystem::read(const std::string& path, std::size_t limit) {
  const int fd = ::open(onDisk(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(errno, path);
  std::string content;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      fail(error, path);
    }
    if (got == 0) break;
    if (static_cast<std::size_t>(got) > limit - content.size()) {
      ::close(fd);
      throw fw::FileException(fw::FileException::invalidFile, 0, path);
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

void PosixFileSystem::moveAside(const std::string& path, const std::string& aside) {
  checkRemovable(path);
  rename(path, aside);
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
  // As on Windows, a name that is taken is not replaced.
  if (exists(to)) fail(EEXIST, from);
  if (::rename(onDisk(from).c_str(), posixPath(to).c_str()) != 0) fail(errno, from);
}

// flock, unlike fcntl's locks, also holds against another open of the file
// by this process, as a file opened unshared does on Windows.
std::unique_ptr<fw::Lock> PosixFileSystem::lock(const std::string& path) {
  const std::string posix = onDisk(path);
  const int fd = ::open(posix.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno, path);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    fail(error == EWOULDBLOCK ? EBUSY : error, path);
  }
  // The holder before may have deleted the file between the open and the
  // lock: a lock on a file that no longer stands under the name holds
  // nothing.
  struct stat held {}, named {};
  if (::fstat(fd, &held) != 0 || ::lstat(posix.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino) {
    ::close(fd);
    fail(EBUSY, path);
  }
  return std::make_unique<PosixLock>(fd, posix);
}

void PosixFileSystem::removeAll(const std::vector<std::string>& paths) {
  // In one folder, unlinking needs what the checks and the earlier move
  // aside already met, so after the checks nothing is expected to fail.
  for (const std::string& path : paths) checkRemovable(path);
  for (const std::string& path : paths) remove(path);
}

}  // namespace brelto
