#include "brelto/patch.h"

#include <algorithm>

namespace brelto {

std::string installFolder(const std::vector<std::byte>& value) {
  const auto nul = std::find(value.begin(), value.end(), std::byte{0});
  std::string text;
  text.reserve(static_cast<std::size_t>(nul - value.begin()));
  for (auto it = value.begin(); it != nul; ++it) text.push_back(static_cast<char>(*it));
  return text;
}

fw::Size centredIconOrigin(fw::Size client, fw::Size icon) {
  return {(client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2};
}

bool CPatchApp::InitInstance() {
  EnableControlContainer();
  Enable3dControls();
  CPatchDlg dlg(*this);
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return false;
}

CPatchDlg::CPatchDlg(fw::App& app)
    : fw::Dialog(app, IDD_PATCH_DIALOG),
      m_hIcon(app.services().resources.loadIcon(IDR_MAINFRAME)),
      m_journal(app.services().files) {}

bool CPatchDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
  if (site().hasSystemMenu()) {
    const std::string about = app().services().resources.loadString(IDS_ABOUTBOX);
    if (!about.empty()) {
      site().appendSystemMenuSeparator();
      site().appendSystemMenuItem(IDM_ABOUTBOX, about);
    }
  }
  site().setIcon(m_hIcon, true);
  site().setIcon(m_hIcon, false);
  return true;
}

bool CPatchDlg::OnSysCommand(unsigned id, std::intptr_t lParam) {
  if ((id & 0xFFF0u) == IDM_ABOUTBOX) {
    CAboutDlg about(app());
    about.DoModal();
    return true;
  }
  return fw::Dialog::OnSysCommand(id, lParam);
}

bool CPatchDlg::OnPaint() {
  if (!site().isMinimised()) return false;
  auto paint = site().beginPaint();
  paint->eraseIconBackground();
  const fw::Size origin = centredIconOrigin(site().clientSize(), site().systemIconSize());
  paint->drawIcon(origin.cx, origin.cy, m_hIcon);
  return true;
}

void CPatchDlg::OnCancel() {
  if (app().messageBox(text::kCancelQuestion, fw::Buttons::okCancel) == fw::kIdOk)
    fw::Dialog::OnCancel();
}

void CPatchDlg::OnOK() {
  fw::Ui& ui = app().services().ui;
  ui.beginWaitCursor();
  Outcome outcome;
  try {
    outcome = Patch();
  } catch (...) {
    // Not a file error (memory exhausted): the framework reports it, but the
    // folder is put back first.
    m_journal.rollback();
    ui.endWaitCursor();
    throw;
  }
  if (outcome == Outcome::failed) m_journal.rollback();
  ui.endWaitCursor();
  if (outcome != Outcome::notInstalled)
    app().messageBox(outcome == Outcome::patched ? text::kPatchApplied : text::kPatchFailed);
  // One attempt per run, whatever came of it.
  fw::Dialog::OnOK();
}

// Everything up to the closing message. The one message it shows itself,
// for an empty install path, is shown while the wait cursor is still on.
CPatchDlg::Outcome CPatchDlg::Patch() {
  std::string folder;
  {
    auto key = app().services().registry.openLocalMachine(kRegistryKey);
    if (!key) return Outcome::failed;
    auto value = key->queryValue(kRegistryValue, kInstallPathCapacity);
    if (!value) return Outcome::failed;
    folder = installFolder(*value);
  }
  if (folder.empty()) {
    app().messageBox(text::kNotInstalled);
    return Outcome::notInstalled;
  }
  folder += kModuleFolderSuffix;

  // Every resource must load before any file is touched: a module that
  // cannot be written must never cost an installed one.
  if (!CheckResources()) return Outcome::failed;
  // What a run that ended midway left in the folder is finished first: a
  // patch it completes is this run's, and one it puts back is run again.
  try {
    if (m_journal.recover(folder)) return Outcome::patched;
  } catch (const fw::FileException&) {
    return Outcome::failed;  // the folder stays as it is, to be finished later
  }
  if (!PlanPatch(folder)) return Outcome::failed;
  if (!DeleteModules(folder)) return Outcome::failed;
  if (!WriteModules(folder)) return Outcome::failed;
  if (!FinishDelete()) return Outcome::failed;
  return Outcome::patched;
}

bool CPatchDlg::CheckResources() {
  for (std::size_t i = 0; i < kModuleCount; ++i) {
    if (!app().services().resources.findData(kModuleResourceType, IDR_FIRST_MODULE + static_cast<int>(i)))
      return false;
  }
  return true;
}

// Every name that the two steps will use is found and recorded before the
// first change; a step's file that cannot be found fails as that step.
bool CPatchDlg::PlanPatch(const std::string& folder) {
  try {
    for (std::size_t k = 0; k < kModuleCount; ++k) m_journal.planAside(folder + englishModuleNames[k]);
  } catch (const fw::FileException& e) {
    return DeleteFailed(e);
  }
  try {
    for (std::size_t i = 0; i < kModuleCount; ++i) m_journal.planNew(folder + spanishModuleNames[i]);
    m_journal.begin();
  } catch (const fw::FileException& e) {
    return WriteFailed(e);
  }
  return true;
}

// The modules are moved aside, not yet deleted: they come back if anything
// later fails. Moving aside fails where deleting would, with the same cause.
// Any failure stops the patch, a module that is not there as well.
bool CPatchDlg::DeleteModules(std::string folder) {
  for (std::size_t k = 0; k < kModuleCount; ++k) {
    try {
      m_journal.setAside(folder + englishModuleNames[k]);
    } catch (const fw::FileException& e) {
      return DeleteFailed(e);
    }
  }
  return true;
}

// Each module is written complete under a temporary name; only when all 73
// are, do they take their final names. A file already standing under a
// final name is moved aside first, like the English-named ones.
bool CPatchDlg::WriteModules(std::string folder) {
  fw::Resources& resources = app().services().resources;
  try {
    for (std::size_t i = 0; i < kModuleCount; ++i) {
      const auto data = resources.findData(kModuleResourceType, IDR_FIRST_MODULE + static_cast<int>(i));
      if (!data) return false;
      const std::string path = folder + spanishModuleNames[i];
      if (m_journal.replaces(path)) m_journal.setAside(path);
      auto file = m_journal.createFor(path);
      file->write(*data);
      file->flush();
      file->close();
    }
    m_journal.installNew();
  } catch (const fw::FileException& e) {
    return WriteFailed(e);
  }
  return true;
}

// The one irreversible step, taken last and all at once: the files set aside
// are deleted, or, when one cannot be, none is. A file that stood under a
// Spanish name fails as its creation over it would have; any other failure
// counts as a failed deletion.
bool CPatchDlg::FinishDelete() {
  try {
    m_journal.finish();
  } catch (const fw::FileException& e) {
    return m_journal.madeRoomFor(e) ? WriteFailed(e) : DeleteFailed(e);
  }
  return true;
}

// The folder is back before the first message shows, so that the program
// ending while one shows leaves it as it was.
bool CPatchDlg::DeleteFailed(const fw::FileException& failure) {
  m_journal.rollback();
  if (failure.cause() == fw::FileException::accessDenied) app().messageBox(text::kCannotAccessFile);
  return false;
}

bool CPatchDlg::WriteFailed(const fw::FileException& failure) {
  m_journal.rollback();
  if (failure.cause() == fw::FileException::diskFull) app().messageBox(text::kDiskError);
  return false;
}

}  // namespace brelto
