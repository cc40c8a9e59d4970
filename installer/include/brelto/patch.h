#pragma once
// Brelto, the patch installer: it finds the Vorlan installation in the
// registry, removes the installed mission modules with English file names
// and writes the modules it carries as "BINARIO" resources under Spanish
// names.

#include <cstddef>
#include <string>

#include "brelto/framework.h"
#include "brelto/journal.h"
#include "brelto/resource.h"

namespace brelto {

inline constexpr std::size_t kModuleCount = 73;
inline constexpr std::size_t kModuleNameSize = 128;

// Delete order.
extern const char englishModuleNames[kModuleCount][kModuleNameSize];
// Entry i is the name that resource IDR_FIRST_MODULE + i is written under
// (Windows-1252).
extern const char spanishModuleNames[kModuleCount][kModuleNameSize];

inline constexpr const char* kModuleResourceType = "BINARIO";
inline constexpr const char* kRegistryKey = "Software\\Talmere\\Vorlan";
inline constexpr const char* kRegistryValue = "InstallPath";
// The registry value is read into 256 bytes, one kept for the NUL.
inline constexpr std::size_t kInstallPathCapacity = 255;
inline constexpr const char* kModuleFolderSuffix = "\\Resource\\Missions\\Dlls\\";

namespace text {
inline constexpr const char* kPatchFailed =
    "No se pudo aplicar el parche. Comprueba que el juego se encuentra completamente instalado";
inline constexpr const char* kPatchApplied = "El parche se ha aplicado correctamente";
inline constexpr const char* kNotInstalled = "El Juego no se encuentra bien instalado";
inline constexpr const char* kCannotAccessFile = "No se puede acceder al archivo";
inline constexpr const char* kDiskError = "Se ha producido un error al acceder al disco";
inline constexpr const char* kCancelQuestion = "¿Seguro que desea cancelar?";
}  // namespace text

// The installation folder in a registry value: its text up to the first NUL,
// never beyond the bytes read.
std::string installFolder(const std::vector<std::byte>& value);

// Where a minimised dialog draws its icon: centred, each division
// truncating toward zero.
fw::Size centredIconOrigin(fw::Size client, fw::Size icon);

class CPatchApp : public fw::App {
 public:
  using fw::App::App;
  bool InitInstance() override;
};

class CAboutDlg : public fw::Dialog {
 public:
  explicit CAboutDlg(fw::App& app) : fw::Dialog(app, IDD_ABOUTBOX) {}
};

class CPatchDlg : public fw::Dialog {
 public:
  explicit CPatchDlg(fw::App& app);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnSysCommand(unsigned id, std::intptr_t lParam) override;
  bool OnPaint() override;
  std::optional<fw::Icon> OnQueryDragIcon() override { return m_hIcon; }

  // True when every module resource loads; touches no file.
  bool CheckResources();
  // True when all 73 English-named modules are out of the way, false at the
  // first failure.
  bool DeleteModules(std::string folder);
  // True when all 73 modules stand complete under their Spanish names, false
  // at the first failure.
  bool WriteModules(std::string folder);

 private:
  enum class Outcome { notInstalled, failed, patched };
  Outcome Patch();
  bool PlanPatch(const std::string& folder);
  bool FinishDelete();
  // A failure of the delete step or of the write step: the folder is put
  // back, then the message of its cause, if it has one, shows. Both give
  // false.
  bool DeleteFailed(const fw::FileException& failure);
  bool WriteFailed(const fw::FileException& failure);

  fw::Icon m_hIcon;
  PatchJournal m_journal;
};

}  // namespace brelto
