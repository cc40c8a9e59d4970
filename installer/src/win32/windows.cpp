/*
 * Runs the framework's modal dialogs and message boxes on Win32 and keeps the wait cursor.
 * runModal passes a Running record through DialogBoxParamW. WM_INITDIALOG stores it in the
 * window's DWLP_USER slot, creates a Site for the window, attaches it to the dialog and pushes the
 * window onto Ui's stack; WM_DESTROY undoes each of these. In between, commands, system commands,
 * painting and drag-icon queries go to the dialog, and each call except the drag-icon query runs
 * inside guarded.
 */
#include "win32_layer.h"

#include <new>

namespace brelto::win32 {
namespace {

// Predefined system cursors, loaded with a null instance.
const wchar_t* const kWaitCursor = MAKEINTRESOURCEW(32514);   // IDC_WAIT
const wchar_t* const kArrowCursor = MAKEINTRESOURCEW(32512);  // IDC_ARROW

class PaintContext : public fw::PaintContext {
 public:
  // BeginPaint here and EndPaint in the destructor pair up, so one object covers exactly one
  // WM_PAINT.
  explicit PaintContext(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
  ~PaintContext() override { EndPaint(window_, &paint_); }

  void eraseIconBackground() override {
    // Has the window paint the background of its minimised icon into this paint's device context.
    SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc_), 0);
  }
  void drawIcon(int x, int y, fw::Icon icon) override {
    DrawIcon(dc_, x, y, reinterpret_cast<HICON>(icon.handle));
  }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_ = nullptr;
};

// Lets a dialog act on its own window; it holds the handle without owning it and is created and
// deleted by the dialog procedure.
class Site : public fw::DialogSite {
 public:
  explicit Site(HWND window) : window_(window) {}

  void end(int result) override { EndDialog(window_, result); }
  // With FALSE, GetSystemMenu returns the window's modifiable copy, so the items appended below go
  // to that menu.
  bool hasSystemMenu() override { return GetSystemMenu(window_, FALSE) != nullptr; }
  void appendSystemMenuSeparator() override { AppendMenuW(GetSystemMenu(window_, FALSE), MF_SEPARATOR, 0, nullptr); }
  void appendSystemMenuItem(unsigned command, const std::string& text) override {
    AppendMenuW(GetSystemMenu(window_, FALSE), MF_STRING, command, widen(text).c_str());
  }
  void setIcon(fw::Icon icon, bool big) override {
    SendMessageW(window_, WM_SETICON, big ? ICON_BIG : ICON_SMALL, static_cast<LPARAM>(icon.handle));
  }
  bool isMinimised() override { return IsIconic(window_) != 0; }
  fw::Size clientSize() override {
    RECT rect{};
    GetClientRect(window_, &rect);
    // The client rectangle starts at 0,0, so the differences are its width and height.
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  fw::Size systemIconSize() override { return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}; }
  std::unique_ptr<fw::PaintContext> beginPaint() override { return std::make_unique<PaintContext>(window_); }

 private:
  HWND window_;
};

// Lives on runModal's stack for the whole modal loop and is reached through DWLP_USER; site is
// owned here from WM_INITDIALOG to WM_DESTROY.
struct Running {
  fw::Dialog& dialog;
  Ui& ui;
  Site* site = nullptr;
};

// Exceptions must not cross the system's call back into us: one that is
// not a file error (memory exhausted) is reported here and the dialog goes on.
template <typename Handler>
INT_PTR guarded(Running& running, Handler handler) {
  try {
    return handler();
  } catch (const std::bad_alloc&) {
    running.ui.messageBox(running.ui.caption(), "Memoria insuficiente.", fw::Buttons::ok);
  } catch (const std::exception& e) {
    running.ui.messageBox(running.ui.caption(), e.what(), fw::Buttons::ok);
  }
  // After a caught exception the message counts as handled.
  return TRUE;
}

INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* running = reinterpret_cast<Running*>(lParam);
    // Stored first, so any message sent while the dialog initialises finds the record.
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    running->site = new Site(window);
    running->dialog.attach(running->site);
    running->ui.pushWindow(window);
    // OnInitDialog's result tells the system whether to set the default focus.
    return guarded(*running, [&] { return static_cast<INT_PTR>(running->dialog.OnInitDialog()); });
  }
  auto* running = reinterpret_cast<Running*>(GetWindowLongPtrW(window, DWLP_USER));
  // Messages before WM_INITDIALOG or after WM_DESTROY clears the slot find no record and get
  // default handling.
  if (running == nullptr) return FALSE;
  fw::Dialog& dialog = running->dialog;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Only OK and Cancel reach the dialog; other command ids are left to the system.
      if (id != fw::kIdOk && id != fw::kIdCancel) return FALSE;
      return guarded(*running, [&] {
        dialog.onCommand(id);
        return INT_PTR{TRUE};
      });
    }
    case WM_SYSCOMMAND:
      return guarded(*running, [&] {
        return static_cast<INT_PTR>(dialog.OnSysCommand(static_cast<unsigned>(wParam), lParam));
      });
    case WM_PAINT:
      return guarded(*running, [&] { return static_cast<INT_PTR>(dialog.OnPaint()); });
    case WM_QUERYDRAGICON: {
      // One of the few messages whose result a dialog procedure returns
      // itself.
      const auto icon = dialog.OnQueryDragIcon();
      // No icon returns FALSE, so the system uses its default drag cursor.
      return icon ? static_cast<INT_PTR>(icon->handle) : FALSE;
    }
    case WM_SETCURSOR:
      // Without a wait in progress, the system sets the cursor as usual.
      if (!running->ui.waiting()) return FALSE;
      SetCursor(LoadCursorW(nullptr, kWaitCursor));
      // The answer must go in DWLP_MSGRESULT; TRUE there keeps the system from resetting the
      // cursor.
      SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_DESTROY:
      // Undoes WM_INITDIALOG's steps; the dialog is detached before the site is deleted, so it
      // never holds a dangling pointer.
      running->ui.popWindow();
      dialog.attach(nullptr);
      delete running->site;
      running->site = nullptr;
      SetWindowLongPtrW(window, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int Ui::messageBox(const std::string& caption, const std::string& text, fw::Buttons buttons) {
  // Every box shows the exclamation icon; any buttons value other than okCancel gives a single OK.
  const UINT type = MB_ICONEXCLAMATION | (buttons == fw::Buttons::okCancel ? MB_OKCANCEL : MB_OK);
  const int answer = MessageBoxW(activeWindow(), widen(text).c_str(), widen(caption).c_str(), type);
  // Cancel, closing the box or any other answer becomes kIdCancel.
  return answer == IDOK ? fw::kIdOk : fw::kIdCancel;
}

void Ui::beginWaitCursor() {
  // Only the outermost begin saves and replaces the cursor; two begins and one end leave the count
  // at 1 and the wait cursor shown.
  if (waitCount_++ == 0) restore_ = SetCursor(LoadCursorW(nullptr, kWaitCursor));
}

void Ui::endWaitCursor() {
  // An unmatched end is ignored, so the count never goes negative.
  if (waitCount_ == 0) return;
  // Falls back to the arrow when no cursor was shown before the wait.
  if (--waitCount_ == 0) SetCursor(restore_ != nullptr ? restore_ : LoadCursorW(nullptr, kArrowCursor));
}

int Ui::runModal(fw::Dialog& dialog) {
  // DialogBoxParamW returns only after the dialog is destroyed, so this stack record outlives
  // every message that uses it.
  Running running{dialog, *this};
  const INT_PTR result = DialogBoxParamW(instance_, MAKEINTRESOURCEW(dialog.templateId()), activeWindow(),
                                         dialogProcedure, reinterpret_cast<LPARAM>(&running));
  // The value passed to end through EndDialog, or -1 when the dialog could not be created.
  return static_cast<int>(result);
}

}  // namespace brelto::win32
