/*
 * Gives the framework, on Win32, UTF-8 and UTF-16 conversion, the program's own path, reading
 * values under HKEY_LOCAL_MACHINE, and loading data, strings and icons from the module handle that
 * Resources was built with. Text stays UTF-8 on our side and is widened or narrowed only at each
 * wide system call. An open registry key is wrapped in an object that closes it when destroyed.
 */
#include "win32_layer.h"

namespace brelto::win32 {

std::wstring widen(const std::string& utf8) {
  // An empty string returns at once, because a zero length makes the conversion call fail rather
  // than return an empty result.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With no output buffer the call only measures, returning the UTF-16 units needed; passing an
  // explicit size means no terminating NUL is counted or written.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), length);
  return result;
}

std::string narrow(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  // Same two passes as widen: the first measures the UTF-8 bytes needed and the second fills the
  // buffer.
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
  return result;
}

std::string programPath() {
  // Starts at MAX_PATH wide characters and doubles the buffer until the whole path fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A truncated path returns the full buffer size, so only a result below the size is complete.
    // For example, a 300-character path in 260 units returns 260, and the buffer grows to 520. A
    // failure returns 0 and yields an empty string.
    if (length < path.size()) {
      path.resize(length);
      return narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

namespace {

// Owns one open key and closes it on destruction; in this file it is made only by
// openLocalMachine.
class RegistryKey : public fw::RegistryKey {
 public:
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() override { RegCloseKey(key_); }

  std::optional<std::vector<std::byte>> queryValue(const std::string& name, std::size_t capacity) override {
    // One byte more than may be read, zeroed, as a buffer of the value's
    // text with room for its NUL.
    std::vector<std::byte> buffer(capacity + 1);
    // Holding the extra byte back from the size given means the query can never write into it.
    DWORD size = static_cast<DWORD>(capacity);
    // The type is not examined.
    const LONG status = RegQueryValueExA(key_, name.c_str(), nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    // A missing value, an unreadable key or a value longer than capacity all give nullopt.
    if (status != ERROR_SUCCESS) return std::nullopt;
    // Trims the buffer to the byte count that the query reported.
    buffer.resize(size);
    return buffer;
  }

 private:
  HKEY key_;
};

}  // namespace

std::unique_ptr<fw::RegistryKey> Registry::openLocalMachine(const std::string& subKey) {
  HKEY key = nullptr;
  // The key is opened for value queries only; any failure to open, such as a missing key, gives
  // nullptr.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return nullptr;
  return std::make_unique<RegistryKey>(key);
}

std::optional<std::span<const std::byte>> Resources::findData(const std::string& type, int id) {
  HRSRC found = FindResourceA(instance_, MAKEINTRESOURCEA(id), type.c_str());
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(instance_, found);
  if (loaded == nullptr) return std::nullopt;
  // The span points into the loaded module's memory and owns nothing; it stays valid while the
  // module is loaded.
  const DWORD size = SizeofResource(instance_, found);
  const void* data = LockResource(loaded);
  if (data == nullptr) return std::nullopt;
  return std::span<const std::byte>(static_cast<const std::byte*>(data), size);
}

std::string Resources::loadString(int id) {
  // With no buffer, LoadStringW hands out the text in the resource itself.
  const wchar_t* text = nullptr;
  // The returned length matters because the handed-out text is not NUL-terminated.
  const int length = LoadStringW(instance_, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  // An unknown id gives an empty string.
  if (length <= 0 || text == nullptr) return {};
  return narrow(std::wstring(text, static_cast<std::size_t>(length)));
}

fw::Icon Resources::loadIcon(int id) {
  // The icon handle travels as an integer; a failed load gives a zero handle.
  return {reinterpret_cast<std::uintptr_t>(LoadIconW(instance_, MAKEINTRESOURCEW(id)))};
}

// The framework's table of causes is written with the system's numbers.
static_assert(ERROR_FILE_NOT_FOUND == 2 && ERROR_PATH_NOT_FOUND == 3 && ERROR_ACCESS_DENIED == 5);
static_assert(ERROR_SHARING_VIOLATION == 32 && ERROR_LOCK_VIOLATION == 33);
static_assert(ERROR_HANDLE_DISK_FULL == 39 && ERROR_DISK_FULL == 112);
static_assert(ERROR_FILE_EXISTS == 80 && ERROR_ALREADY_EXISTS == 183);

}  // namespace brelto::win32
