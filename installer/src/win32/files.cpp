#include "win32_layer.h"

namespace brelto::win32 {
namespace {

[[noreturn]] void fail(DWORD error, const std::string& path) {
  throw fw::FileException(fw::causeFromWin32Error(error), static_cast<long>(error), path);
}

[[noreturn]] void failLast(const std::string& path) { fail(GetLastError(), path); }

class File : public fw::File {
 public:
  File(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  ~File() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

  void write(std::span<const std::byte> bytes) override {
    // One write of the full size; taking fewer bytes means the disk is full.
    if (bytes.size() > MAXDWORD) fail(ERROR_DISK_FULL, path_);
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), size, &written, nullptr)) failLast(path_);
    if (written < size) fail(ERROR_DISK_FULL, path_);
  }

  void flush() override {
    if (!FlushFileBuffers(handle_)) failLast(path_);
  }

  void close() override {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) failLast(path_);
  }

 private:
  HANDLE handle_;
  std::string path_;
};

// What makes DeleteFileA fail before it looks at sharing: the name must be
// there, and be neither a folder nor read-only. Re-creating a file in place
// fails on the same two.
void checkRemovable(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) failLast(path);
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) fail(ERROR_ACCESS_DENIED, path);
}

class Lock : public fw::Lock {
 public:
  explicit Lock(HANDLE handle) : handle_(handle) {}
  ~Lock() override { CloseHandle(handle_); }  // and so the file goes

 private:
  HANDLE handle_;
};

bool markForDeletion(HANDLE handle, bool remove) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

}  // namespace

std::unique_ptr<fw::File> FileSystem::create(const std::string& path, fw::Creation how) {
  const DWORD disposition = how == fw::Creation::always ? CREATE_ALWAYS : CREATE_NEW;
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) failLast(path);
  return std::make_unique<File>(handle, path);
}

void FileSystem::remove(const std::string& path) {
  if (!DeleteFileA(path.c_str())) failLast(path);
}

bool FileSystem::exists(const std::string& path) {
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
  fail(error, path);
}

std::string FileSystem::storedName(const std::string& path) {
  // The module names hold no wildcard, so the search finds the one entry
  // that the name itself would open.
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) failLast(path);
  FindClose(search);
  return found.cFileName;
}

std::string FileSystem::read(const std::string& path, std::size_t limit) {
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) failLast(path);
  std::string content;
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
      const DWORD error = GetLastError();
      CloseHandle(handle);
      fail(error, path);
    }
    if (got == 0) break;
    if (got > limit - content.size()) {
      CloseHandle(handle);
      throw fw::FileException(fw::FileException::invalidFile, 0, path);
    }
    content.append(buffer, got);
  }
  CloseHandle(handle);
  return content;
}

void FileSystem::moveAside(const std::string& path, const std::string& aside) {
  checkRemovable(path);
  rename(path, aside);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) failLast(from);
}

// Every file is opened for deletion and marked; a mark can still be taken
// back, so on any failure every mark is, and nothing goes. The files go
// when the last handle closes, and so does a file whose mark could not be
// taken back.
void FileSystem::removeAll(const std::vector<std::string>& paths) {
  std::vector<HANDLE> marked;
  marked.reserve(paths.size());
  auto release = [&](bool undo) {
    bool undone = true;
    for (HANDLE handle : marked) {
      if (undo && !markForDeletion(handle, false)) undone = false;
      CloseHandle(handle);
    }
    return undone;
  };
  auto failed = [&](DWORD error, const std::string& path) {
    if (!release(true))
      throw fw::RemovalNotUndone(fw::causeFromWin32Error(error), static_cast<long>(error), path);
    fail(error, path);
  };
  for (const std::string& path : paths) {
    HANDLE handle = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) failed(GetLastError(), path);
    if (!markForDeletion(handle, true)) {
      const DWORD error = GetLastError();
      CloseHandle(handle);
      failed(error, path);
    }
    marked.push_back(handle);
  }
  release(false);
}

// Unshared, so that no other run can open it meanwhile, and deleted when its
// handle closes, which the system does for a process that ends. A link
// standing under the name is taken itself, never what it points to.
std::unique_ptr<fw::Lock> FileSystem::lock(const std::string& path) {
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr);
  if (handle == INVALID_HANDLE_VALUE) failLast(path);
  return std::make_unique<Lock>(handle);
}

}  // namespace brelto::win32
