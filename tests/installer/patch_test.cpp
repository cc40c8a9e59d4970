// The patch run by "Aceptar": every row of the failure table, each leaving
// the module folder exactly as it was, and the successful patch.

#include <functional>
#include <set>

#include "patch_fixture.h"

namespace brelto_test {
namespace {

using Cause = fw::FileException::Cause;

const std::string kWaitOn = "wait on";
const std::string kWaitOff = "wait off";
const std::string kFailed =
    "box: No se pudo aplicar el parche. Comprueba que el juego se encuentra completamente instalado";
const std::string kApplied = "box: El parche se ha aplicado correctamente";
const std::string kNotInstalled = "box: El Juego no se encuentra bien instalado";
const std::string kCannotAccess = "box: No se puede acceder al archivo";
const std::string kDiskError = "box: Se ha producido un error al acceder al disco";

const std::vector<std::string> kJustFailed = {kWaitOn, kWaitOff, kFailed};

const char* const kKey = "Software\\Talmere\\Vorlan";

struct FailureRow {
  std::string name;
  std::function<void(PatchFixture&)> arrange;
  std::vector<std::string> log;
  bool touchesNoFile = false;  // fails before any file is touched
};

std::ostream& operator<<(std::ostream& out, const FailureRow& row) { return out << row.name; }

Fault fault(Op op, std::string name, Cause cause) { return {op, std::move(name), cause}; }

std::vector<FailureRow> failureRows() {
  auto injecting = [](Fault f) { return [f](PatchFixture& t) { t.files.faults.push_back(f); }; };
  auto missingResource = [](int id) { return [id](PatchFixture& t) { std::filesystem::remove(t.fixture(id)); }; };
  auto installPath = [](std::string bytes) {
    return [bytes](PatchFixture& t) { t.registry.setValue(kKey, "InstallPath", bytes); };
  };
  const std::vector<std::string> accessThenFailed = {kWaitOn, kCannotAccess, kWaitOff, kFailed};
  const std::vector<std::string> diskThenFailed = {kWaitOn, kDiskError, kWaitOff, kFailed};

  return {
      // Registry key missing or not readable.
      {"KeyMissing", [](PatchFixture& t) { t.registry.keys.clear(); }, kJustFailed, true},
      {"KeyNotReadable", [](PatchFixture& t) { t.registry.openDenied = true; }, kJustFailed, true},
      // "InstallPath" missing, unreadable or longer than 255 bytes.
      {"ValueMissing", [](PatchFixture& t) { t.registry.keys[kKey].clear(); }, kJustFailed, true},
      {"ValueUnreadable", [](PatchFixture& t) { t.registry.queryFails = true; }, kJustFailed, true},
      {"ValueOf256Bytes", installPath(std::string(256, 'x')), kJustFailed, true},
      // "InstallPath" empty: its own message, shown before the wait cursor ends.
      {"ValueEmpty", installPath(""), {kWaitOn, kNotInstalled, kWaitOff}, true},
      {"ValueOnlyNul", installPath(std::string(1, '\0')), {kWaitOn, kNotInstalled, kWaitOff}, true},
      {"ValueStartingWithNul", installPath(std::string(1, '\0') + "C:\\Juego"), {kWaitOn, kNotInstalled, kWaitOff},
       true},
      // An English-named module cannot be deleted; only access denied has its message.
      {"EnglishModuleAccessDenied", injecting(fault(Op::moveAside, "Vantor30.dll", Cause::accessDenied)),
       accessThenFailed},
      {"FirstEnglishModuleAccessDenied", injecting(fault(Op::moveAside, "Vantor01.dll", Cause::accessDenied)),
       accessThenFailed},
      {"EnglishModuleInUse", injecting(fault(Op::moveAside, "Vantor30.dll", Cause::sharingViolation)), kJustFailed},
      {"EnglishModuleMissing", [](PatchFixture& t) { std::filesystem::remove(t.modules / "Vantor30.dll"); },
       kJustFailed},
      {"LastEnglishModuleMissing", [](PatchFixture& t) { std::filesystem::remove(t.modules / "Vantor73.dll"); },
       kJustFailed},
      {"EnglishModuleIsAFolder",
       [](PatchFixture& t) {
         std::filesystem::remove(t.modules / "Vantor30.dll");
         std::filesystem::create_directory(t.modules / "Vantor30.dll");
       },
       accessThenFailed},
      // A "BINARIO" resource missing.
      {"FirstResourceMissing", missingResource(129), kJustFailed, true},
      {"ResourceMissing", missingResource(150), kJustFailed, true},
      {"LastResourceMissing", missingResource(201), kJustFailed, true},
      // A module file cannot be created, written or closed; only a full disk has its message.
      {"ModuleCannotBeCreated", injecting(fault(Op::create, "Quendal31.dll", Cause::accessDenied)), kJustFailed},
      {"FirstModuleCannotBeCreated", injecting(fault(Op::create, "Quendal43.dll", Cause::accessDenied)),
       kJustFailed},
      {"SameNamedModuleCannotBeCreated", injecting(fault(Op::create, "Vantor05.dll", Cause::badPath)), kJustFailed},
      {"CreateFindsTheDiskFull", injecting(fault(Op::create, "Quendal31.dll", Cause::diskFull)), diskThenFailed},
      {"ShortWrite", injecting({Op::write, "Quendal31.dll", Cause::none, true}), diskThenFailed},
      {"LastModuleShortWrite", injecting({Op::write, "Quendal69.dll", Cause::none, true}), diskThenFailed},
      {"WriteFails", injecting(fault(Op::write, "Quendal31.dll", Cause::hardIO)), kJustFailed},
      {"FlushFindsTheDiskFull", injecting(fault(Op::flush, "Quendal31.dll", Cause::diskFull)), diskThenFailed},
      {"CloseFails", injecting(fault(Op::close, "Quendal31.dll", Cause::hardIO)), kJustFailed},
      {"CloseFindsTheDiskFull", injecting(fault(Op::close, "Quendal31.dll", Cause::diskFull)), diskThenFailed},
      {"ModuleCannotTakeItsName", injecting(fault(Op::rename, "Quendal69.dll", Cause::accessDenied)), kJustFailed},
      {"FirstModuleCannotTakeItsName", injecting(fault(Op::rename, "Quendal43.dll", Cause::diskFull)),
       diskThenFailed},
      {"SpanishNamedFileCannotBeReplaced",
       [](PatchFixture& t) {
         writeFile(t.modules / "Quendal43.dll", "an earlier patch");
         t.files.faults.push_back(fault(Op::moveAside, "Quendal43.dll", Cause::accessDenied));
       },
       kJustFailed},
      {"SpanishNamedFolderInTheWay",
       [](PatchFixture& t) { std::filesystem::create_directory(t.modules / "Quendal31.dll"); }, kJustFailed},
      // The deletion made final, all at once, at the end: counted as a failed deletion.
      {"SetAsideModuleCannotBeDeleted", injecting(fault(Op::removeAll, "Vantor30.dll", Cause::accessDenied)),
       accessThenFailed},
      {"SetAsideModuleInUse", injecting(fault(Op::removeAll, "Vantor30.dll", Cause::sharingViolation)),
       kJustFailed},
      // The install path's names cannot be checked: the step that needed the
      // name fails, with its message only for its own cause.
      {"InstallFolderInASymlinkLoop",
       [](PatchFixture& t) {
         std::filesystem::create_directory_symlink("Bucle", t.root / "Bucle");
         t.registry.setValue(kKey, "InstallPath", (t.root / "Bucle").string());
       },
       kJustFailed, true},
      {"NameAtDeleteCannotBeChecked", injecting(fault(Op::exists, "Vantor30.dll.brelto-old", Cause::diskFull)),
       kJustFailed},
      {"NameAtDeleteDeniedAccess", injecting(fault(Op::exists, "Vantor30.dll.brelto-old", Cause::accessDenied)),
       accessThenFailed},
      {"NameAtWriteDeniedAccess", injecting(fault(Op::exists, "Quendal31.dll", Cause::accessDenied)), kJustFailed},
      {"NameAtWriteFindsTheDiskFull", injecting(fault(Op::exists, "Quendal31.dll.brelto-new", Cause::diskFull)),
       diskThenFailed},
      // Every name answered "taken": the search ends.
      {"NoFreeNameAtDelete", [](PatchFixture& t) { t.files.alwaysTaken = {"Vantor30.dll.brelto-old"}; },
       kJustFailed},
      {"NoFreeNameAtWrite", [](PatchFixture& t) { t.files.alwaysTaken = {"Quendal31.dll.brelto-new"}; },
       kJustFailed},
  };
}

class FailureTable : public PatchFixture, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FailureTable, ShowsItsMessagesAndLeavesTheFolderAsItWas) {
  const FailureRow& row = GetParam();
  row.arrange(*this);
  const auto before = snapshot(modules);

  EXPECT_EQ(runPatch(), fw::kIdOk) << "the dialog ends after every outcome";
  EXPECT_EQ(ui.log, row.log);
  EXPECT_EQ(snapshot(modules), before);
  if (row.touchesNoFile) {
    EXPECT_TRUE(files.changes().empty());
  }
  for (const Box& box : ui.boxes) {
    EXPECT_EQ(box.caption, "Brelto");
    EXPECT_EQ(box.buttons, fw::Buttons::ok);
  }
  EXPECT_EQ(registry.openKeys, 0);
  EXPECT_EQ(ui.waitDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, FailureTable, ::testing::ValuesIn(failureRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PatchFixture, PatchReplacesEveryEnglishModuleWithItsResource) {
  EXPECT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log, (std::vector<std::string>{kWaitOn, kWaitOff, kApplied}));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "Brelto");
  // Nothing else is left in the folder: the English files, and everything
  // the run made on the way, are gone.
  EXPECT_EQ(snapshot(modules), patchedFolder());
  EXPECT_EQ(registry.openKeys, 0);

  // In delete order, in the folder the registry names, with the suffix added
  // as it stands.
  std::vector<std::string> deleted;
  for (const Call& call : files.calls)
    if (call.op == Op::moveAside) deleted.push_back(call.path);
  ASSERT_EQ(deleted.size(), 73u);
  for (std::size_t k = 0; k < 73; ++k)
    EXPECT_EQ(deleted[k], game.string() + "\\Resource\\Missions\\Dlls\\" + brelto::englishModuleNames[k]);
}

TEST_F(PatchFixture, SameNamedModulesAreDeletedAndWrittenAgain) {
  ASSERT_EQ(runPatch(), fw::kIdOk);
  const int ids[] = {132, 134, 135, 136, 137, 167, 168, 169, 170, 173, 190, 193};
  const char* names[] = {"Vantor02.dll", "Vantor05.dll", "Vantor06.dll", "Vantor07.dll",
                         "Vantor08.dll", "Vantor25.dll", "Vantor26.dll", "Vantor27.dll",
                         "Vantor28.dll", "Vantor32.dll", "Vantor47.dll", "Vantor49.dll"};
  const auto after = snapshot(modules);
  for (std::size_t n = 0; n < std::size(ids); ++n) {
    ASSERT_TRUE(after.count(names[n])) << names[n];
    EXPECT_EQ(after.at(names[n]), resourceContent(ids[n])) << names[n];
  }
}

TEST_F(PatchFixture, ExistingSpanishNamedFilesAreOverwritten) {
  // Longer than the new content, so that a file only written over from the
  // start would show.
  writeFile(modules / "Quendal43.dll", std::string(500, 'o'));
  writeFile(modules / "Quendal69.dll", "an earlier patch");
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"El parche se ha aplicado correctamente"}));
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

TEST_F(PatchFixture, InstallPathEndingInABackslashGivesTwoInARow) {
  registry.setValue(kKey, "InstallPath", game.string() + "\\" + std::string(1, '\0'));
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log.back(), kApplied);
  const std::string folder = game.string() + "\\\\Resource\\Missions\\Dlls\\";
  for (const Call& call : files.changes())
    EXPECT_EQ(call.path.rfind(folder, 0), 0u) << call.path;
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

TEST_F(PatchFixture, InstallPathIsTheTextUpToItsFirstNul) {
  registry.setValue(kKey, "InstallPath", game.string() + std::string(1, '\0') + "\\Otro");
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log.back(), kApplied);
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

TEST_F(PatchFixture, InstallPathOf255BytesIsUsed) {
  const std::string path(255, 'x');  // no NUL: the text is every byte read
  registry.setValue(kKey, "InstallPath", path);
  runPatch();
  ASSERT_FALSE(files.changes().empty());
  EXPECT_EQ(files.changes().front().path, path + "\\Resource\\Missions\\Dlls\\Vantor01.dll");
}

TEST_F(PatchFixture, NoModuleIsWrittenUnderItsFinalName) {
  ASSERT_EQ(runPatch(), fw::kIdOk);
  std::set<std::string> finals;
  for (const auto& name : brelto::spanishModuleNames) finals.insert(name);
  std::size_t lastClose = 0, firstRename = files.calls.size();
  for (std::size_t n = 0; n < files.calls.size(); ++n) {
    const Call& call = files.calls[n];
    if (call.op == Op::create) {
      EXPECT_EQ(finals.count(fileName(call.path)), 0u) << call.path;
    }
    if (call.op == Op::close) lastClose = n;
    if (call.op == Op::rename && firstRename == files.calls.size()) firstRename = n;
  }
  // Every module is complete before any takes its name.
  EXPECT_LT(lastClose, firstRename);
}

TEST_F(PatchFixture, PartlyWrittenModuleNeverStandsUnderItsName) {
  files.faults.push_back({Op::write, "Quendal31.dll", Cause::none, true});
  bool checked = false;
  files.atFault = [&](const std::string& path) {
    checked = true;
    EXPECT_NE(fileName(path), "Quendal31.dll");
    EXPECT_FALSE(std::filesystem::exists(modules / "Quendal31.dll"));
    EXPECT_TRUE(std::filesystem::exists(brelto::posixPath(path))) << "the partial file is elsewhere";
  };
  const auto before = snapshot(modules);
  runPatch();
  EXPECT_TRUE(checked);
  EXPECT_EQ(snapshot(modules), before);
}

TEST_F(PatchFixture, FailureRestoresAnOverwrittenSpanishNamedFile) {
  writeFile(modules / "Quendal43.dll", "an earlier patch");
  files.faults.push_back(fault(Op::rename, "Quendal69.dll", Cause::accessDenied));
  const auto before = snapshot(modules);
  runPatch();
  EXPECT_EQ(ui.log, kJustFailed);
  EXPECT_EQ(snapshot(modules), before);
}

TEST_F(PatchFixture, NamesTakenInTheFolderAreNotUsedForTheRunsOwnFiles) {
  // Files left by someone else under the names the run would pick first.
  writeFile(modules / "Vantor01.dll.brelto-old", "someone else's");
  writeFile(modules / "Quendal43.dll.brelto-new", "someone else's too");
  auto expected = patchedFolder();
  expected["Vantor01.dll.brelto-old"] = "someone else's";
  expected["Quendal43.dll.brelto-new"] = "someone else's too";
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(snapshot(modules), expected);
}

TEST_F(PatchFixture, OutOfMemoryMidwayLeavesTheFolderAsItWas) {
  files.faults.push_back({Op::create, "Quendal31.dll", Cause::none, false, true});
  const auto before = snapshot(modules);
  brelto::CPatchDlg dlg(app);
  ui.inputs = {Key::enter};
  // Left to the framework's handling of exceptions in message handlers.
  EXPECT_THROW(dlg.DoModal(), std::bad_alloc);
  EXPECT_EQ(snapshot(modules), before);
  EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(PatchFixture, RunAfterAFailedOneStillPatches) {
  files.faults.push_back({Op::write, "Quendal31.dll", Cause::none, true});
  runPatch();
  ASSERT_EQ(ui.log.back(), kFailed);

  ui.log.clear();
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log.back(), kApplied);
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

}  // namespace
}  // namespace brelto_test
