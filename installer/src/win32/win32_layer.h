/*
 * Declares the Win32 side of the framework's service interfaces. Text conversion and the program
 * path are free functions, and there is one class each for registry, resources, file system and
 * user interface, each overriding its framework class. Resources and Ui keep the module instance
 * given at construction. Ui also counts nested wait-cursor requests and keeps a stack of running
 * modal dialog windows, which the dialog procedure pushes and pops as each dialog starts and ends.
 */
#pragma once
// The framework's services on Windows.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <vector>

#include "brelto/framework.h"

namespace brelto::win32 {

// Our text is UTF-8; the system's wide calls take UTF-16.
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// The program's own path, as UTF-8.
std::string programPath();

class Registry : public fw::Registry {
 public:
  std::unique_ptr<fw::RegistryKey> openLocalMachine(const std::string& subKey) override;
};

class Resources : public fw::Resources {
 public:
  explicit Resources(HINSTANCE instance) : instance_(instance) {}
  std::optional<std::span<const std::byte>> findData(const std::string& type, int id) override;
  std::string loadString(int id) override;
  fw::Icon loadIcon(int id) override;

 private:
  HINSTANCE instance_;
};

class FileSystem : public fw::FileSystem {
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

class Ui : public fw::Ui {
 public:
  // `caption` is for the framework's own messages.
  Ui(HINSTANCE instance, std::string caption) : instance_(instance), caption_(std::move(caption)) {}
  int messageBox(const std::string& caption, const std::string& text, fw::Buttons buttons) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;
  int runModal(fw::Dialog& dialog) override;

  const std::string& caption() const { return caption_; }
  // True while some beginWaitCursor has no matching endWaitCursor; the dialog procedure then keeps
  // the wait cursor over its dialogs.
  bool waiting() const { return waitCount_ > 0; }
  // The owner for message boxes and new dialogs: the innermost running dialog, or no owner when
  // none runs.
  HWND activeWindow() const { return windows_.empty() ? nullptr : windows_.back(); }
  // Pushed on WM_INITDIALOG and popped on WM_DESTROY, so pushes and pops pair; popWindow must not
  // be called on an empty stack.
  void pushWindow(HWND window) { windows_.push_back(window); }
  void popWindow() { windows_.pop_back(); }

 private:
  HINSTANCE instance_;
  std::string caption_;
  // Nesting depth of wait-cursor requests.
  int waitCount_ = 0;
  // The cursor that the first begin replaced, put back when the count returns to zero.
  HCURSOR restore_ = nullptr;
  std::vector<HWND> windows_;  // the modal dialogs running, innermost last
};

}  // namespace brelto::win32
