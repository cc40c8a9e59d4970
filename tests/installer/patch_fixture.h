#pragma once
// A Vorlan installation on a temporary folder with all 73 English-named
// modules, a registry pointing at it, and a fixture file for every module
// resource.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "brelto/patch.h"
#include "test_layer.h"

namespace brelto_test {

inline const char* const kProgramPath = "C:\\Juegos\\Vorlan\\Brelto.exe";
inline const char* const kKey = "Software\\Talmere\\Vorlan";

using Cause = fw::FileException::Cause;

// ScriptedUi::log as a run shows its messages.
inline const std::string kWaitOn = "wait on";
inline const std::string kWaitOff = "wait off";
inline const std::string kFailed =
    "box: No se pudo aplicar el parche. Comprueba que el juego se encuentra completamente instalado";
inline const std::string kApplied = "box: El parche se ha aplicado correctamente";
inline const std::string kNotInstalled = "box: El Juego no se encuentra bien instalado";
inline const std::string kCannotAccess = "box: No se puede acceder al archivo";
inline const std::string kDiskError = "box: Se ha producido un error al acceder al disco";
inline const std::vector<std::string> kJustFailed = {kWaitOn, kWaitOff, kFailed};
inline const std::vector<std::string> kJustApplied = {kWaitOn, kWaitOff, kApplied};

inline Fault fault(Op op, std::string name, Cause cause) { return {op, std::move(name), cause}; }

// The names the run takes for its own files, in the order it plans them:
// one for each English-named module to set aside (0 to 72), then for each
// Spanish-named one in table order one to set aside what stands there, if
// anything does, and one to write it under.
inline std::string runName(int n) {
  const std::string digits = std::to_string(n);
  return "Brelto" + std::string(3 - digits.size(), '0') + digits + ".tmp";
}

class PatchFixture : public ::testing::Test {
 public:
  void SetUp() override {
    std::filesystem::create_directories(modules);
    std::filesystem::create_directories(root / "fixtures");
    for (std::size_t k = 0; k < brelto::kModuleCount; ++k)
      writeFile(modules / brelto::englishModuleNames[k], englishContent(k));
    for (int id = 129; id <= 201; ++id) writeFile(fixture(id), resourceContent(id));
    registry.setValue("Software\\Talmere\\Vorlan", "InstallPath", game.string() + std::string(1, '\0'));
    resources.strings[101] = "&Acerca de Brelto...";
  }

  void TearDown() override { std::filesystem::remove_all(root); }

  // Bytes that tell each file apart, with a NUL and bytes above 127, and a
  // length of their own.
  static std::string englishContent(std::size_t k) {
    return "MZ english " + std::to_string(k) + std::string(1, '\0') + "\xff\x80" + std::string(k * 3, 'e');
  }
  static std::string resourceContent(int id) {
    return "MZ resource " + std::to_string(id) + std::string(1, '\0') + "\xfe" + std::string(id % 17, 'r');
  }
  std::filesystem::path fixture(int id) const { return root / "fixtures" / (std::to_string(id) + ".bin"); }

  // What the folder holds after a successful patch.
  static std::map<std::string, std::string> patchedFolder() {
    std::map<std::string, std::string> expected;
    for (std::size_t i = 0; i < brelto::kModuleCount; ++i)
      expected[brelto::spanishModuleNames[i]] = resourceContent(129 + static_cast<int>(i));
    return expected;
  }

  // Presses Enter on the main dialog; returns the dialog's result.
  int runPatch() {
    brelto::CPatchDlg dlg(app);
    ui.inputs = {Key::enter};
    return dlg.DoModal();
  }

  // A patch run ended (killed, logged off, the power gone) just after the
  // first call that `last` matches.
  void runPatchEndingAfter(std::function<bool(const Call&)> last) {
    files.beforeChange = [&] {
      if (!files.calls.empty() && last(files.calls.back())) {
        files.ended = true;
        throw Ended{};
      }
    };
    try {
      runPatch();
      ADD_FAILURE() << "the run was not ended";
    } catch (const Ended&) {
    }
    files.beforeChange = nullptr;
    files.ended = false;
    ui.log.clear();
    ui.boxes.clear();
  }

  std::string modulePath(const std::string& name) const { return modules.string() + "\\" + name; }

  const std::filesystem::path root = makeTempFolder();
  const std::filesystem::path game = root / "Juego";
  const std::filesystem::path modules = game / "Resource" / "Missions" / "Dlls";
  ScriptedUi ui;
  RegistryStandIn registry;
  FixtureResources resources{root / "fixtures"};  // read lazily, so filled in SetUp
  FaultyFiles files;
  // Another copy of the program holding the folder, when set.
  std::unique_ptr<fw::Lock> otherRun;
  fw::Services services{registry, resources, files, ui};
  brelto::CPatchApp app{services, kProgramPath};
};

}  // namespace brelto_test
