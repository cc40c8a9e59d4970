#pragma once
// The small framework Brelto runs on: an application object, modal dialogs,
// message boxes, a wait cursor, file objects with their exception, and the
// registry, resource and file services of the system. The patch logic sees
// only these interfaces; the Win32 program and the tests each supply an
// implementation.
//
// Text crossing these interfaces is UTF-8, except paths and registry data,
// which are the system's ANSI bytes as they are (the module names are plain
// ASCII, and an install path read from the registry is passed back to the
// file services unchanged).

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Dialog results, which are also the command ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct Size {
  int cx = 0;
  int cy = 0;
};

// An icon of the program's own module; 0 when it could not be loaded.
struct Icon {
  std::uintptr_t handle = 0;
  friend bool operator==(Icon, Icon) = default;
};

// ---------------------------------------------------------------------------
// Files

// A failed file operation. Its cause is derived from the system's error code,
// the way every caller of the file services expects to test it.
class FileException : public std::exception {
 public:
  enum Cause {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  FileException(Cause cause, long osError, std::string fileName);

  Cause cause() const { return cause_; }
  long osError() const { return osError_; }
  const std::string& fileName() const { return fileName_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  Cause cause_;
  long osError_;
  std::string fileName_;
  std::string what_;
};

// Thrown by FileSystem::removeAll when a file cannot go and the files
// already marked can no longer be kept: those go all the same.
class RemovalNotUndone : public FileException {
 public:
  using FileException::FileException;
};

FileException::Cause causeFromErrno(int error);
FileException::Cause causeFromWin32Error(unsigned long error);

// An open file. Destroying it closes it without reporting anything, as a
// file object given up in an error path does.
class File {
 public:
  virtual ~File() = default;
  // One write of all the bytes; a write that takes fewer is reported as
  // diskFull.
  virtual void write(std::span<const std::byte> bytes) = 0;
  // Pushes what was written to the disk.
  virtual void flush() = 0;
  virtual void close() = 0;
};

// A file that this process holds, and no other can take meanwhile.
// Destroying the lock deletes the file and lets go of it; a process that
// ends however it ends lets go of it too, so that it never blocks the next.
class Lock {
 public:
  virtual ~Lock() = default;
};

enum class Creation {
  always,   // an existing file is emptied
  newOnly,  // fails when anything already stands under the name
};

// Every operation reports failure by throwing FileException.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens for reading and writing, unshared, with normal attributes.
  virtual std::unique_ptr<File> create(const std::string& path, Creation how) = 0;
  virtual void remove(const std::string& path) = 0;
  // True when anything stands under the name, false when nothing does;
  // throws when that cannot be told.
  virtual bool exists(const std::string& path) = 0;
  // The file name under which the folder holds what stands at `path`: names
  // are told apart regardless of case, so it may be spelt otherwise. Throws
  // when nothing stands there, or that cannot be told.
  virtual std::string storedName(const std::string& path) = 0;
  // Everything the file holds; fails (invalidFile) when it holds more than
  // `limit` bytes.
  virtual std::string read(const std::string& path, std::size_t limit) = 0;
  // Moves the file to the free name `aside` in the same folder, and fails
  // wherever removing it would fail, so that a deletion can be held back
  // and undone.
  virtual void moveAside(const std::string& path, const std::string& aside) = 0;
  // Renames to a free name in the same folder; fails when the name is taken.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // Removes every file named, or, when one cannot go, none of them; should
  // that no longer be possible, throws RemovalNotUndone.
  virtual void removeAll(const std::vector<std::string>& paths) = 0;
  // Takes the file at `path`, creating it if need be, for as long as the
  // lock lives; fails (sharingViolation) while anyone else holds it.
  virtual std::unique_ptr<Lock> lock(const std::string& path) = 0;
};

// ---------------------------------------------------------------------------
// Registry and resources

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;  // closes the key
  // The bytes of a value, whatever its type, when it holds at most
  // `capacity` bytes; nothing when it is missing, longer or unreadable.
  virtual std::optional<std::vector<std::byte>> queryValue(const std::string& name,
                                                           std::size_t capacity) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // A key under HKEY_LOCAL_MACHINE opened to query values; null when it is
  // missing or cannot be opened.
  virtual std::unique_ptr<RegistryKey> openLocalMachine(const std::string& subKey) = 0;
};

class Resources {
 public:
  virtual ~Resources() = default;
  // A custom resource of the program's own module: found, loaded, sized and
  // locked. Nothing when the locked data would be null.
  virtual std::optional<std::span<const std::byte>> findData(const std::string& type, int id) = 0;
  // A string of the string table; empty when it is missing.
  virtual std::string loadString(int id) = 0;
  virtual Icon loadIcon(int id) = 0;
};

// ---------------------------------------------------------------------------
// Windows

class Dialog;

enum class Buttons { ok, okCancel };

// The painting of one WM_PAINT; ends it when destroyed.
class PaintContext {
 public:
  virtual ~PaintContext() = default;
  virtual void eraseIconBackground() = 0;  // WM_ICONERASEBKGND with this context
  virtual void drawIcon(int x, int y, Icon icon) = 0;
};

// The window that a dialog host made for a running dialog.
class DialogSite {
 public:
  virtual ~DialogSite() = default;
  virtual void end(int result) = 0;
  virtual bool hasSystemMenu() = 0;
  virtual void appendSystemMenuSeparator() = 0;
  virtual void appendSystemMenuItem(unsigned command, const std::string& text) = 0;
  virtual void setIcon(Icon icon, bool big) = 0;
  virtual bool isMinimised() = 0;
  virtual Size clientSize() = 0;
  virtual Size systemIconSize() = 0;
  virtual std::unique_ptr<PaintContext> beginPaint() = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;
  // Every box carries the exclamation icon; answers kIdOk or kIdCancel.
  virtual int messageBox(const std::string& caption, const std::string& text, Buttons buttons) = 0;
  virtual void beginWaitCursor() = 0;
  virtual void endWaitCursor() = 0;
  // Shows the dialog's template modally and drives its handlers until it
  // ends; returns its result.
  virtual int runModal(Dialog& dialog) = 0;
};

struct Services {
  Registry& registry;
  Resources& resources;
  FileSystem& files;
  Ui& ui;
};

// "C:\Juegos\Brelto.exe" -> "Brelto": the file name without its extension.
std::string programName(std::string_view programPath);

// Whether two file names name one file: the system's names ignore case
// (ASCII here, as the module names are).
bool sameFileName(std::string_view a, std::string_view b);

// The application object. It is constructed without a name of its own, so
// every message box is captioned with the program's file name.
class App {
 public:
  App(Services& services, std::string_view programPath);
  virtual ~App() = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Start-up: true would go on to a message loop; false ends the program.
  virtual bool InitInstance() = 0;
  int Run();

  int messageBox(const std::string& text, Buttons buttons = Buttons::ok);
  const std::string& name() const { return name_; }
  Services& services() { return services_; }

  Dialog* m_pMainWnd = nullptr;

 protected:
  // Every control of the program is a standard one and the system draws
  // them in 3-D itself: nothing to set up, kept so that start-up reads as
  // the framework's.
  void EnableControlContainer() {}
  void Enable3dControls() {}

 private:
  Services& services_;
  std::string name_;
};

// A modal dialog on a resource template. The host calls the handlers; each
// has the framework's default behaviour until overridden.
class Dialog {
 public:
  Dialog(App& app, int templateId) : app_(app), templateId_(templateId) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int DoModal();
  int templateId() const { return templateId_; }

  // For hosts: the window while the dialog runs, null otherwise.
  void attach(DialogSite* site) { site_ = site; }
  // For hosts: a button or key command; IDOK and IDCANCEL reach their
  // handlers.
  void onCommand(int id);

  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(kIdOk); }
  virtual void OnCancel() { EndDialog(kIdCancel); }
  // False leaves the command to the default processing.
  virtual bool OnSysCommand(unsigned id, std::intptr_t lParam);
  // False leaves the painting to the default processing.
  virtual bool OnPaint() { return false; }
  virtual std::optional<Icon> OnQueryDragIcon() { return std::nullopt; }

 protected:
  void EndDialog(int result);
  DialogSite& site();
  App& app() { return app_; }

 private:
  App& app_;
  int templateId_;
  DialogSite* site_ = nullptr;
};

}  // namespace fw
