/*
 * Implements the portable half of the framework: the file exception and its text, the translation
 * of POSIX and Win32 error codes into its causes, the program-name and file-name helpers, and the
 * App and Dialog behaviour that forwards to the Services a host supplies. App takes its name from
 * the program path once and captions every message box with it. Dialog turns host commands into
 * handler calls and ends through the DialogSite the host attaches, so a handler that ends the
 * dialog needs that site attached first.
 */
#include "brelto/framework.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace fw {

FileException::FileException(Cause cause, long osError, std::string fileName)
    : cause_(cause), osError_(osError), fileName_(std::move(fileName)) {
  // Built once here, so what() can return a pointer that lives as long as the exception; cause 2,
  // system error 2 on "a.dll" reads "file error 2 (system error 2) on a.dll".
  what_ = "file error " + std::to_string(static_cast<int>(cause_)) + " (system error " +
          std::to_string(osError_) + ") on " + fileName_;
}

// Several codes share one cause, and any code not listed becomes genericException; EEXIST counts
// as accessDenied, as the Win32 codes 80 and 183 do below.
FileException::Cause causeFromErrno(int error) {
  switch (error) {
    case 0: return FileException::none;
    case ENOENT: return FileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EXDEV: return FileException::badPath;
    case EMFILE:
    case ENFILE: return FileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return FileException::accessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return FileException::diskFull;
    case EIO: return FileException::hardIO;
    case EBUSY:
    case ETXTBSY: return FileException::sharingViolation;
    case ENOLCK:
    case EDEADLK: return FileException::lockViolation;
    case ESPIPE: return FileException::badSeek;
    default: return FileException::genericException;
  }
}

// The numbers are the system's error codes (winerror.h); the Win32 side
// checks them against the headers.
FileException::Cause causeFromWin32Error(unsigned long error) {
  // Any code not listed maps to genericException.
  switch (error) {
    case 0: return FileException::none;                         // ERROR_SUCCESS
    case 2: return FileException::fileNotFound;                 // ERROR_FILE_NOT_FOUND
    case 3: return FileException::badPath;                      // ERROR_PATH_NOT_FOUND
    case 4: return FileException::tooManyOpenFiles;             // ERROR_TOO_MANY_OPEN_FILES
    case 5: return FileException::accessDenied;                 // ERROR_ACCESS_DENIED
    case 6: return FileException::invalidFile;                  // ERROR_INVALID_HANDLE
    case 15: return FileException::badPath;                     // ERROR_INVALID_DRIVE
    case 16: return FileException::removeCurrentDir;            // ERROR_CURRENT_DIRECTORY
    case 17: return FileException::badPath;                     // ERROR_NOT_SAME_DEVICE
    case 19: return FileException::accessDenied;                // ERROR_WRITE_PROTECT
    case 21: return FileException::hardIO;                      // ERROR_NOT_READY
    case 23: return FileException::hardIO;                      // ERROR_CRC
    case 25: return FileException::badSeek;                     // ERROR_SEEK
    case 29: return FileException::hardIO;                      // ERROR_WRITE_FAULT
    case 30: return FileException::hardIO;                      // ERROR_READ_FAULT
    case 32: return FileException::sharingViolation;            // ERROR_SHARING_VIOLATION
    case 33: return FileException::lockViolation;               // ERROR_LOCK_VIOLATION
    case 36: return FileException::tooManyOpenFiles;            // ERROR_SHARING_BUFFER_EXCEEDED
    case 38: return FileException::endOfFile;                   // ERROR_HANDLE_EOF
    case 39: return FileException::diskFull;                    // ERROR_HANDLE_DISK_FULL
    case 53: return FileException::badPath;                     // ERROR_BAD_NETPATH
    case 65: return FileException::accessDenied;                // ERROR_NETWORK_ACCESS_DENIED
    case 67: return FileException::badPath;                     // ERROR_BAD_NET_NAME
    case 80: return FileException::accessDenied;                // ERROR_FILE_EXISTS
    case 82: return FileException::accessDenied;                // ERROR_CANNOT_MAKE
    case 112: return FileException::diskFull;                   // ERROR_DISK_FULL
    case 123: return FileException::badPath;                    // ERROR_INVALID_NAME
    case 161: return FileException::badPath;                    // ERROR_BAD_PATHNAME
    case 183: return FileException::accessDenied;               // ERROR_ALREADY_EXISTS
    case 206: return FileException::badPath;                    // ERROR_FILENAME_EXCED_RANGE
    case 267: return FileException::badPath;                    // ERROR_DIRECTORY
    case 1224: return FileException::sharingViolation;          // ERROR_USER_MAPPED_FILE
    default: return FileException::genericException;
  }
}

std::string programName(std::string_view programPath) {
  std::string_view name = programPath;
  // A drive colon ends the folder part as a separator does: "C:Brelto.exe" leaves "Brelto.exe".
  if (auto slash = name.find_last_of("\\/:"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  // Only the last dot counts, and one at the very start does not: "a.b.exe" gives "a.b", ".cfg"
  // stays ".cfg".
  if (auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
    name = name.substr(0, dot);
  return std::string(name);
}

bool sameFileName(std::string_view a, std::string_view b) {
  // Only ASCII A to Z fold; bytes above 127, such as Windows-1252 accented letters, must match
  // exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The size check comes first, so std::equal never reads past the end of b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

App::App(Services& services, std::string_view programPath)
    : services_(services), name_(programName(programPath)) {}

int App::Run() {
  // No message loop follows: the program's one dialog runs inside
  // InitInstance, and the program ends when it returns.
  InitInstance();
  // Whatever InitInstance answers, Run returns 0.
  return 0;
}

int App::messageBox(const std::string& text, Buttons buttons) {
  return services_.ui.messageBox(name_, text, buttons);
}

int Dialog::DoModal() { return app_.services().ui.runModal(*this); }

// Any other command id is ignored.
void Dialog::onCommand(int id) {
  if (id == kIdOk)
    OnOK();
  else if (id == kIdCancel)
    OnCancel();
}

// The default handles no system command, leaving each to the default processing.
bool Dialog::OnSysCommand(unsigned, std::intptr_t) { return false; }

void Dialog::EndDialog(int result) { site().end(result); }

DialogSite& Dialog::site() {
  // Ending or painting needs the window, which exists only between the host's attach calls.
  if (site_ == nullptr) throw std::logic_error("dialog handler called while the dialog is not shown");
  return *site_;
}

}  // namespace fw
