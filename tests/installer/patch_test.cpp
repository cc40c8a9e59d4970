// The patch run by "Aceptar": every row of the failure table, each leaving
// the module folder exactly as it was, and the successful patch.

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "patch_fixture.h"

namespace brelto_test {
namespace {

struct FailureRow {
  std::string name;
  std::function<void(PatchFixture&)> arrange;
  std::vector<std::string> log;
  bool touchesNoFile = false;  // fails before any file is touched
};

std::ostream& operator<<(std::ostream& out, const FailureRow& row) { return out << row.name; }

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
      {"ModuleCannotBeCreated", injecting(fault(Op::create, runName(73 + 9), Cause::accessDenied)), kJustFailed},
      {"FirstModuleCannotBeCreated", injecting(fault(Op::create, runName(73), Cause::accessDenied)),
       kJustFailed},
      {"SameNamedModuleCannotBeCreated", injecting(fault(Op::create, runName(73 + 5), Cause::badPath)), kJustFailed},
      {"CreateFindsTheDiskFull", injecting(fault(Op::create, runName(73 + 9), Cause::diskFull)), diskThenFailed},
      {"ShortWrite", injecting({Op::write, runName(73 + 9), Cause::none, true}), diskThenFailed},
      {"LastModuleShortWrite", injecting({Op::write, runName(73 + 72), Cause::none, true}), diskThenFailed},
      {"WriteFails", injecting(fault(Op::write, runName(73 + 9), Cause::hardIO)), kJustFailed},
      {"FlushFindsTheDiskFull", injecting(fault(Op::flush, runName(73 + 9), Cause::diskFull)), diskThenFailed},
      {"CloseFails", injecting(fault(Op::close, runName(73 + 9), Cause::hardIO)), kJustFailed},
      {"CloseFindsTheDiskFull", injecting(fault(Op::close, runName(73 + 9), Cause::diskFull)), diskThenFailed},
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
      {"SetAsideModuleCannotBeDeleted", injecting(fault(Op::removeAll, runName(29), Cause::accessDenied)),
       accessThenFailed},
      {"SetAsideModuleInUse", injecting(fault(Op::removeAll, runName(29), Cause::sharingViolation)), kJustFailed},
      // A Spanish-named file in use (the game running with it loaded) fails
      // as creating the new file over it would: not a full disk.
      {"SpanishNamedFileInUse",
       [](PatchFixture& t) {
         writeFile(t.modules / "Quendal43.dll", "an earlier patch");
         t.files.faults.push_back(fault(Op::removeAll, runName(73), Cause::accessDenied));
       },
       kJustFailed},
      // The install path's names cannot be checked: the step that needed the
      // name fails, with its message only for its own cause.
      {"InstallFolderInASymlinkLoop",
       [](PatchFixture& t) {
         std::filesystem::create_directory_symlink("Bucle", t.root / "Bucle");
         t.registry.setValue(kKey, "InstallPath", (t.root / "Bucle").string());
       },
       kJustFailed, true},
      {"NameAtDeleteCannotBeChecked", injecting(fault(Op::exists, runName(29), Cause::diskFull)), kJustFailed},
      {"NameAtDeleteDeniedAccess", injecting(fault(Op::exists, runName(29), Cause::accessDenied)),
       accessThenFailed},
      {"NameAtWriteDeniedAccess", injecting(fault(Op::exists, "Quendal31.dll", Cause::accessDenied)), kJustFailed},
      {"NameAtWriteFindsTheDiskFull", injecting(fault(Op::exists, runName(73 + 9), Cause::diskFull)),
       diskThenFailed},
      // Every name answered "taken": the search ends.
      {"NoFreeNameAtDelete", [](PatchFixture& t) { t.files.alwaysTaken = {"Brelto0"}; }, kJustFailed},
      // The 73 set aside and 27 new files find names below 100.
      {"NoFreeNameAtWrite",
       [](PatchFixture& t) {
         for (char digit = '1'; digit <= '9'; ++digit) t.files.alwaysTaken.push_back(std::string("Brelto") + digit);
       },
       kJustFailed},
      // The run's record cannot be written: nothing has been changed.
      {"RecordCannotBeCreated", injecting(fault(Op::create, "Brelto.tmp", Cause::accessDenied)), kJustFailed},
      {"RecordFindsTheDiskFull", injecting({Op::write, "Brelto.tmp", Cause::none, true}), diskThenFailed},
      {"RecordCannotTakeItsName", injecting(fault(Op::rename, "Brelto.undo", Cause::accessDenied)), kJustFailed},
      // Another copy of the program holds the folder.
      {"FolderHeldByAnotherRun",
       [](PatchFixture& t) { t.otherRun = brelto::PosixFileSystem().lock(t.modulePath("Brelto.lock")); },
       kJustFailed, true},
      // A record that no run wrote is not acted on.
      {"RecordThatIsNotOne", [](PatchFixture& t) { writeFile(t.modules / "Brelto.undo", "Brelto\naside "); },
       kJustFailed, true},
      // Names come back as the folder spelt them.
      {"UpperCaseNamesComeBackAsTheyWere",
       [](PatchFixture& t) {
         for (const auto& name : brelto::englishModuleNames) {
           std::string upper = name;
           for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
           std::filesystem::rename(t.modules / name, t.modules / upper);
         }
         t.files.faults.push_back(fault(Op::moveAside, "VANTOR73.DLL", Cause::accessDenied));
       },
       accessThenFailed},
      {"SpanishNamedFileComesBackAsItWasSpelt",
       [](PatchFixture& t) {
         writeFile(t.modules / "QUENDAL43.DLL", "an earlier patch");
         t.files.faults.push_back(fault(Op::rename, "Quendal69.dll", Cause::accessDenied));
       },
       kJustFailed},
  };
}

class FailureTable : public PatchFixture, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FailureTable, ShowsItsMessagesAndLeavesTheFolderAsItWas) {
  const FailureRow& row = GetParam();
  row.arrange(*this);
  const auto before = snapshot(modules);
  // The folder is back before the first message: the program may end while
  // one shows.
  std::vector<std::string> shownTooSoon;
  ui.onBox = [&](const std::string& text) {
    if (snapshot(modules) != before) shownTooSoon.push_back(text);
  };

  EXPECT_EQ(runPatch(), fw::kIdOk) << "the dialog ends after every outcome";
  EXPECT_EQ(ui.log, row.log);
  EXPECT_EQ(snapshot(modules), before);
  EXPECT_EQ(shownTooSoon, std::vector<std::string>{});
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

  // No name the run uses in the folder is longer than the longest module
  // name it writes: a folder whose modules fit the path limit fits them too.
  for (const Call& call : files.calls) {
    EXPECT_LE(fileName(call.path).size(), 13u) << call.path;
    if (!call.other.empty()) EXPECT_LE(fileName(call.other).size(), 13u) << call.other;
  }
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
  // A file created over another keeps that one's name as spelt.
  writeFile(modules / "QUENDAL54.DLL", "an earlier patch too");
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"El parche se ha aplicado correctamente"}));
  auto expected = patchedFolder();
  expected["QUENDAL54.DLL"] = expected.extract("Quendal54.dll").mapped();
  EXPECT_EQ(snapshot(modules), expected);
}

TEST_F(PatchFixture, EnglishNamesInAnyCaseAreDeleted) {
  const std::pair<const char*, const char*> spelt[] = {
      {"Vantor01.dll", "VANTOR01.DLL"}, {"Vantor02.dll", "vantor02.dll"}, {"Vantor73.dll", "VANTOR73.DLL"}};
  for (const auto& [table, onDisk] : spelt) std::filesystem::rename(modules / table, modules / onDisk);
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log.back(), kApplied);
  // Vantor02 is deleted and then created anew, so under the table's name.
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
  const std::string folder = path + "\\Resource\\Missions\\Dlls\\";
  ASSERT_FALSE(files.calls.empty());
  for (const Call& call : files.calls) EXPECT_EQ(call.path.rfind(folder, 0), 0u) << call.path;
  // No such folder here: the run ends as it tries to take it.
  EXPECT_EQ(files.calls.front().op, Op::lock);
  EXPECT_EQ(files.calls.front().path, folder + "Brelto.lock");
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
    if (call.op == Op::rename && finals.count(fileName(call.other)) != 0 && firstRename == files.calls.size())
      firstRename = n;
  }
  // Every module is complete before any takes its name.
  EXPECT_LT(lastClose, firstRename);
}

TEST_F(PatchFixture, PartlyWrittenModuleNeverStandsUnderItsName) {
  files.faults.push_back({Op::write, runName(73 + 9), Cause::none, true});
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
  // Files left by someone else under names the run would pick.
  writeFile(modules / runName(0), "someone else's");
  writeFile(modules / runName(74), "someone else's too");
  auto expected = patchedFolder();
  expected[runName(0)] = "someone else's";
  expected[runName(74)] = "someone else's too";
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(snapshot(modules), expected);
}

TEST_F(PatchFixture, OutOfMemoryMidwayLeavesTheFolderAsItWas) {
  files.faults.push_back({Op::create, runName(73 + 9), Cause::none, false, true});
  const auto before = snapshot(modules);
  brelto::CPatchDlg dlg(app);
  ui.inputs = {Key::enter};
  // Left to the framework's handling of exceptions in message handlers.
  EXPECT_THROW(dlg.DoModal(), std::bad_alloc);
  EXPECT_EQ(snapshot(modules), before);
  EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(PatchFixture, RunAfterAFailedOneStillPatches) {
  files.faults.push_back({Op::write, runName(73 + 9), Cause::none, true});
  runPatch();
  ASSERT_EQ(ui.log.back(), kFailed);

  ui.log.clear();
  ASSERT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log.back(), kApplied);
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

// The program ended after each change of a patch in turn (killed, logged
// off, the power gone), in the middle of each write as well: the next run
// first brings the folder back as it was or patched, with nothing else in
// it, and then goes on as for that folder, which leaves it patched.
struct StartingFolder {
  std::string name;
  std::function<void(PatchFixture&)> arrange;
  std::function<void(std::map<std::string, std::string>&)> patchedDiffers;
};

std::ostream& operator<<(std::ostream& out, const StartingFolder& folder) { return out << folder.name; }

const StartingFolder kStartingFolders[] = {
    {"EnglishNamedModules", [](PatchFixture&) {}, nullptr},
    // Names spelt otherwise, and Spanish-named files already there, one of
    // them a module's own name.
    {"SpeltOtherwiseAndSpanishNamedThere",
     [](PatchFixture& t) {
       std::filesystem::rename(t.modules / "Vantor01.dll", t.modules / "VANTOR01.DLL");
       std::filesystem::rename(t.modules / "Vantor02.dll", t.modules / "VANTOR02.DLL");
       writeFile(t.modules / "QUENDAL43.DLL", "an earlier patch");
       writeFile(t.modules / "Quendal69.dll", "an earlier patch too");
     },
     [](std::map<std::string, std::string>& patched) {
       patched["QUENDAL43.DLL"] = patched.extract("Quendal43.dll").mapped();
     }},
};

// A whole patch makes some 520 changes: its record, 73 set aside, 73
// written in four calls each, 73 named, the record's new name, 73 deleted
// and the record's end. The points are taken in groups, so that they run
// side by side.
constexpr std::size_t kPointsInAGroup = 100;
constexpr std::size_t kPointGroups = 6;

class EndedRun : public PatchFixture {
 protected:
  void start(const StartingFolder& folder) {
    folder.arrange(*this);
    original = snapshot(modules);
    patched = patchedFolder();
    if (folder.patchedDiffers) folder.patchedDiffers(patched);
    files.sync = false;  // hundreds of runs; the folder reads the same
  }

  void restoreOriginal() {
    std::filesystem::remove_all(modules);
    std::filesystem::create_directories(modules);
    for (const auto& [name, content] : original) writeFile(modules / name, content);
  }

  // Runs `work`, ending the program at the change after `changes` more
  // (never when there is no count); true when it ended there.
  template <typename Work>
  bool endsAfter(std::optional<std::size_t> changes, bool midWrite, Work work) {
    files.changesLeft = changes;
    files.endMidWrite = midWrite;
    bool ended = false;
    try {
      work();
    } catch (const Ended&) {
      ended = true;
    }
    files.changesLeft.reset();
    files.ended = false;
    return ended;
  }
  bool patchEndingAfter(std::size_t changes, bool midWrite) {
    return endsAfter(changes, midWrite, [&] { runPatch(); });
  }
  // What the next run does first; false when the program ended in it.
  bool recoverEndingAfter(std::optional<std::size_t> changes) {
    return !endsAfter(changes, false,
                      [&] { brelto::PatchJournal(files).recover(game.string() + brelto::kModuleFolderSuffix); });
  }

  bool asItWasOrPatched() {
    const auto now = snapshot(modules);
    return now == original || now == patched;
  }

  std::map<std::string, std::string> original, patched;
};

class EndedPatch : public EndedRun,
                   public ::testing::WithParamInterface<std::tuple<StartingFolder, std::size_t>> {};

TEST_P(EndedPatch, NextRunBringsTheFolderBackAndPatches) {
  const auto& [folder, group] = GetParam();
  start(folder);
  const std::size_t first = group * kPointsInAGroup;
  bool over = false;
  for (std::size_t changes = first; changes < first + kPointsInAGroup && !over; ++changes) {
    for (bool midWrite : {false, true}) {
      SCOPED_TRACE("ended after " + std::to_string(changes) + " changes" + (midWrite ? ", midway through a write" : ""));
      restoreOriginal();
      if (!patchEndingAfter(changes, midWrite)) {
        over = true;
        break;
      }
      const bool inAWrite = files.endedOn == Op::write;
      if (changes % 7 == 0) {
        // Now and then the next run is the whole program.
        ui.log.clear();
        EXPECT_EQ(runPatch(), fw::kIdOk);
        EXPECT_EQ(ui.log, kJustApplied);
        EXPECT_EQ(snapshot(modules), patched);
      } else {
        EXPECT_TRUE(recoverEndingAfter(std::nullopt));
        EXPECT_TRUE(asItWasOrPatched());
      }
      if (!inAWrite) break;  // midway through anything else is the same
    }
  }
  // Only the last group reaches the end of the patch.
  EXPECT_EQ(over, group + 1 == kPointGroups);
}

INSTANTIATE_TEST_SUITE_P(Points, EndedPatch,
                         ::testing::Combine(::testing::ValuesIn(kStartingFolders),
                                            ::testing::Range<std::size_t>(0, kPointGroups)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_From" +
                                  std::to_string(std::get<1>(info.param) * kPointsInAGroup);
                         });

// The next run ended too, after each change of its recovery: the run after
// it still brings the folder back, and then patches it.
class EndedRecovery : public EndedRun, public ::testing::WithParamInterface<StartingFolder> {};

TEST_P(EndedRecovery, IsFinishedByTheRunAfterIt) {
  start(GetParam());
  // A patch ended midway through its writes, and one ended midway through
  // its deletion.
  for (std::size_t first : {200u, 450u}) {
    for (std::size_t changes = 0;; ++changes) {
      SCOPED_TRACE("patch ended after " + std::to_string(first) + " changes, recovery after " +
                   std::to_string(changes));
      restoreOriginal();
      ASSERT_TRUE(patchEndingAfter(first, false));
      const bool recovered = recoverEndingAfter(changes);
      ui.log.clear();
      EXPECT_EQ(runPatch(), fw::kIdOk);
      EXPECT_EQ(snapshot(modules), patched);
      if (recovered) break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, EndedRecovery, ::testing::ValuesIn(kStartingFolders),
                         [](const auto& info) { return info.param.name; });

// The power gone before and after each change that matters: the record's,
// the first and the last of each kind on the new modules, and the deletion.
// What a file had not flushed is lost; what was done by name stays. The next
// run leaves the folder patched, every module whole.
class PowerCut : public EndedRun, public ::testing::WithParamInterface<StartingFolder> {};

TEST_P(PowerCut, LosesNothingTheNextRunNeeds) {
  start(GetParam());
  restoreOriginal();
  runPatch();
  const std::vector<Call> steps = files.changes();
  files.calls.clear();
  auto ours = [](const std::string& path) { return fileName(path).rfind("Brelto", 0) == 0; };
  auto isRecord = [](const std::string& path) { return fileName(path).rfind("Brelto.", 0) == 0; };
  // The program's end counts the lock, taken first, and then every change.
  std::set<std::size_t> points;
  std::map<Op, std::vector<std::size_t>> onModules;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Call& step = steps[i];
    if (isRecord(step.path) || isRecord(step.other) || step.op == Op::removeAll) {
      points.insert({i + 1, i + 2});
    } else if (ours(step.path) && (step.op != Op::rename || !ours(step.other))) {
      onModules[step.op].push_back(i);
    }
  }
  for (const auto& [op, indices] : onModules) points.insert({indices.front() + 1, indices.front() + 2,
                                                             indices.back() + 1, indices.back() + 2});
  ASSERT_EQ(onModules.size(), 5u) << "create, write, flush, close and the final rename";

  for (std::size_t point : points) {
    SCOPED_TRACE("the power gone after " + std::to_string(point) + " changes");
    restoreOriginal();
    files.powerCut = true;
    ASSERT_TRUE(patchEndingAfter(point, false));
    files.powerCut = false;
    ui.log.clear();
    EXPECT_EQ(runPatch(), fw::kIdOk);
    EXPECT_EQ(ui.log, kJustApplied);
    EXPECT_EQ(snapshot(modules), patched);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, PowerCut, ::testing::ValuesIn(kStartingFolders),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brelto_test
