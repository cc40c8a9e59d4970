// The run's record read back as input, and the module folder held by one
// run at a time: a record that no run could have written moves nothing, a
// second copy of the program changes nothing, and what a run that ended
// midway left is finished by the next.

#include <random>

#include "patch_fixture.h"

namespace brelto_test {
namespace {

bool isMoveAsideOf(const Call& call, const std::string& name) {
  return call.op == Op::moveAside && fileName(call.path) == name;
}

// ---------------------------------------------------------------------------
// Records that no run could have written

struct PlantedRecord {
  std::string name;
  std::string file;  // Brelto.undo or Brelto.redo
  std::function<std::string(PatchFixture&)> text;
};

std::ostream& operator<<(std::ostream& out, const PlantedRecord& row) { return out << row.name; }

std::function<std::string(PatchFixture&)> lines(std::string body) {
  return [body](PatchFixture&) { return "Brelto\n" + body + "end\n"; };
}

std::string randomBytes() {
  std::mt19937 random(7);
  std::string bytes;
  for (int n = 0; n < 300; ++n) bytes.push_back(static_cast<char>(random() % 256));
  return bytes;
}

const PlantedRecord kPlantedRecords[] = {
    // Names that lead out of the folder.
    {"RedoDeletingOneFolderUp", "Brelto.redo", lines("aside Vantor05.dll ..\\victim.txt\n")},
    {"UndoDeletingOneFolderUpWithASlash", "Brelto.undo", lines("new ../victim.txt Brelto000.tmp\n")},
    {"UndoMovingInFromOneFolderUp", "Brelto.undo", lines("aside Quendal43.dll ..\\victim.txt\n")},
    {"UndoMovingOutOneFolderUp", "Brelto.undo", lines("aside ..\\Vantor01.dll Brelto000.tmp\n")},
    {"AbsolutePath", "Brelto.redo",
     [](PatchFixture& t) { return "Brelto\naside Vantor05.dll " + (t.root / "victim.txt").string() + "\nend\n"; }},
    {"WindowsAbsolutePath", "Brelto.undo", lines("new C:\\Juegos\\victim.txt Brelto000.tmp\n")},
    {"DriveOfItsOwn", "Brelto.undo", lines("aside C:Vantor01.dll Brelto000.tmp\n")},
    // Names of the folder that the record's kind never holds.
    {"NameOfNeitherTable", "Brelto.undo", lines("aside victim.txt Brelto000.tmp\n")},
    {"InstalledModuleTakenForNew", "Brelto.undo", lines("new Vantor01.dll Brelto000.tmp\n")},
    {"SpanishNameSetAside", "Brelto.undo", lines("aside Quendal43.dll Brelto000.tmp\n")},
    {"EnglishNameReplaced", "Brelto.undo", lines("replace Vantor01.dll Brelto000.tmp\n")},
    {"ModuleAsTheRunsOwnName", "Brelto.redo", lines("aside Vantor05.dll Vantor06.dll\n")},
    {"OwnNameOfFourDigits", "Brelto.redo", lines("aside Vantor05.dll Brelto0000.tmp\n")},
    {"OwnNameSpeltOtherwise", "Brelto.redo", lines("aside Vantor05.dll brelto000.TMP\n")},
    {"OwnNameWithALetter", "Brelto.redo", lines("aside Vantor05.dll Brelto00a.tmp\n")},
    // Own names wrong in one part only, of the right length.
    {"OwnNameOfAnotherPrefixTwoFoldersUp", "Brelto.redo", lines("aside Vantor05.dll ..\\..\\000.tmp\n")},
    {"OwnNameOfAnotherPrefix", "Brelto.redo", lines("aside Vantor05.dll Backup001.tmp\n")},
    {"OwnNameOfAnotherSuffix", "Brelto.redo", lines("aside Vantor05.dll Brelto000.dll\n")},
    {"UnknownKind", "Brelto.undo", lines("move Vantor01.dll Brelto000.tmp\n")},
    {"UnknownKindOfASpanishName", "Brelto.undo", lines("move Quendal43.dll Brelto000.tmp\n")},
    {"FieldMissing", "Brelto.undo", lines("aside Vantor01.dll\n")},
    {"FieldTooMany", "Brelto.undo", lines("aside Vantor01.dll Brelto000.tmp Brelto001.tmp\n")},
    // Names twice.
    {"OwnNameTwice", "Brelto.redo", lines("aside Vantor05.dll Brelto000.tmp\naside Vantor06.dll Brelto000.tmp\n")},
    {"OwnNameTwiceAcrossKinds", "Brelto.undo",
     lines("aside Vantor02.dll Brelto000.tmp\nnew Vantor02.dll Brelto000.tmp\n")},
    {"ModuleTwiceForOneKind", "Brelto.undo",
     lines("new Quendal43.dll Brelto000.tmp\nnew QUENDAL43.DLL Brelto001.tmp\n")},
    {"ModuleSetAsideTwice", "Brelto.redo",
     lines("aside Vantor05.dll Brelto000.tmp\naside Vantor05.dll Brelto001.tmp\n")},
    // Not a whole record.
    {"NoLastLine", "Brelto.undo", [](PatchFixture&) { return std::string("Brelto\naside Vantor01.dll Brelto000.tmp\n"); }},
    {"LastLineUnended", "Brelto.redo", [](PatchFixture&) { return std::string("Brelto\nend"); }},
    {"WindowsLineEnds", "Brelto.undo",
     [](PatchFixture&) { return std::string("Brelto\r\naside Vantor01.dll Brelto000.tmp\r\nend\r\n"); }},
    {"Empty", "Brelto.undo", [](PatchFixture&) { return std::string(); }},
    {"RandomBytes", "Brelto.redo", [](PatchFixture&) { return randomBytes(); }},
    // One long line: on a failure gtest diffs the folders' printouts line by
    // line, which for 100000 lines takes more memory than the machine has.
    {"LongerThanAnyRecord", "Brelto.redo",
     [](PatchFixture&) { return "Brelto\n" + std::string(100000, 'x') + "\nend\n"; }},
};

class PlantedRecords : public PatchFixture, public ::testing::WithParamInterface<PlantedRecord> {};

TEST_P(PlantedRecords, MoveNothingInOrOutsideTheFolder) {
  const PlantedRecord& row = GetParam();
  // Files that the record's names would reach: one and two folders up, at
  // the top, under a name of the run's own form or of one part of it, and
  // the installed modules; and a stray draft of a record.
  writeFile(modules.parent_path() / "victim.txt", "one folder up");
  writeFile(modules.parent_path().parent_path() / "000.tmp", "two folders up");
  writeFile(root / "victim.txt", "at the top");
  for (const char* name : {"Brelto000.tmp", "Backup001.tmp", "Brelto000.dll", "Brelto.tmp"})
    writeFile(modules / name, "someone's");
  writeFile(modules / row.file, row.text(*this));
  const auto before = snapshotTree(root);

  EXPECT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log, kJustFailed);
  EXPECT_EQ(snapshotTree(root), before);
  EXPECT_TRUE(files.changes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, PlantedRecords, ::testing::ValuesIn(kPlantedRecords),
                         [](const auto& info) { return info.param.name; });

// Each record alone could have been written, but a run leaves one at most.
TEST_F(PatchFixture, BothRecordsAreNotActedOn) {
  writeFile(modules / "Brelto000.tmp", "someone's");
  writeFile(modules / "Brelto.undo", "Brelto\naside Vantor01.dll Brelto000.tmp\nend\n");
  writeFile(modules / "Brelto.redo", "Brelto\naside Vantor01.dll Brelto000.tmp\nend\n");
  const auto before = snapshotTree(root);
  runPatch();
  EXPECT_EQ(ui.log, kJustFailed);
  EXPECT_EQ(snapshotTree(root), before);
}

// A record that never ends, and one far larger than any record: neither is
// read further than a record can be long. The file layer hands out 1 MiB a
// read at most, so that a read without a limit fails here instead of taking
// the machine's memory.
class RecordsThatNeverEnd : public PatchFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RecordsThatNeverEnd, AreReadNoFurtherThanARecordCanBe) {
  if (GetParam())
    std::filesystem::create_symlink("/dev/zero", modules / "Brelto.redo");
  else
    writeFile(modules / "Brelto.redo", "Brelto\n" + std::string(2 << 20, 'x') + "\nend\n");
  files.readCap = 1 << 20;
  const auto before = snapshotTree(root);
  EXPECT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log, kJustFailed);
  EXPECT_EQ(files.readsCut, 0u) << "the record was read past 1 MiB";
  EXPECT_EQ(snapshotTree(root), before);
  EXPECT_TRUE(files.changes().empty());
}

INSTANTIATE_TEST_SUITE_P(Records, RecordsThatNeverEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LinkToDevZero" : "FileOf2MiB"; });

// ---------------------------------------------------------------------------
// One run at a time

// A second copy of the program, on its own file services, against the same
// installation.
struct SecondCopy {
  explicit SecondCopy(PatchFixture& t) : services{t.registry, t.resources, files, ui}, app{services, kProgramPath} {}

  void run() {
    brelto::CPatchDlg dlg(app);
    ui.inputs = {Key::enter};
    dlg.DoModal();
  }

  FaultyFiles files;
  ScriptedUi ui;
  fw::Services services;
  brelto::CPatchApp app;
};

// A link planted as the lock's file, to where nothing stands: the run makes
// nothing through it, and fails.
TEST_F(PatchFixture, ALockLinkedToNothingMakesNothing) {
  std::filesystem::create_symlink(root / "made-by-the-lock", modules / "Brelto.lock");
  const auto before = snapshotTree(root);
  runPatch();
  EXPECT_EQ(ui.log, kJustFailed);
  EXPECT_FALSE(std::filesystem::exists(root / "made-by-the-lock"));
  EXPECT_EQ(snapshotTree(root), before);
  EXPECT_TRUE(files.changes().empty());
}

class TwoRuns : public PatchFixture, public ::testing::WithParamInterface<bool> {};

// The second copy is started before each change of the first in turn, its
// recovery of an ended run's work included.
TEST_P(TwoRuns, TheSecondChangesNothingAndTheFirstEndsAsAlone) {
  if (GetParam()) runPatchEndingAfter([](const Call& call) { return isMoveAsideOf(call, "Vantor40.dll"); });
  std::size_t starts = 0;
  files.sync = false;  // hundreds of runs; the folder reads the same
  files.beforeChange = [&] {
    ++starts;
    const auto before = snapshotTree(root);
    SecondCopy second(*this);
    second.run();
    EXPECT_EQ(second.ui.log, kJustFailed) << "before change " << starts;
    EXPECT_TRUE(second.files.changes().empty()) << "before change " << starts;
    EXPECT_EQ(snapshotTree(root), before) << "before change " << starts;
  };
  EXPECT_EQ(runPatch(), fw::kIdOk);
  files.beforeChange = nullptr;
  EXPECT_GT(starts, 500u);
  EXPECT_EQ(ui.log, kJustApplied);
  EXPECT_EQ(snapshot(modules), patchedFolder());

  // Once the first has ended, the folder is free.
  SecondCopy after(*this);
  after.run();
  EXPECT_EQ(after.ui.log, (std::vector<std::string>{kWaitOn, kWaitOff, kFailed}))
      << "nothing English-named is left to patch";
  EXPECT_EQ(snapshot(modules), patchedFolder());
}

INSTANTIATE_TEST_SUITE_P(Folders, TwoRuns, ::testing::Bool(), [](const auto& info) {
  return info.param ? "LeftByAnEndedRun" : "EnglishNamedModules";
});

// ---------------------------------------------------------------------------
// What the next run finishes

struct NextRun {
  std::string name;
  // Earlier runs and what the user did since, with what each showed.
  std::function<void(PatchFixture&)> arrange;
  std::vector<std::string> log;
  // What the folder then holds, from what it held as arranged; null: patched.
  std::function<std::map<std::string, std::string>(const std::map<std::string, std::string>&)> folder = nullptr;
};

std::ostream& operator<<(std::ostream& out, const NextRun& row) { return out << row.name; }

void endedAfterSettingAside(PatchFixture& t, const std::string& name) {
  t.runPatchEndingAfter([name](const Call& call) { return isMoveAsideOf(call, name); });
  ASSERT_FALSE(std::filesystem::exists(t.modules / name));
  ASSERT_TRUE(std::filesystem::exists(t.modules / "Brelto.undo"));
}

const NextRun kNextRuns[] = {
    // Undoing a failed run fails too: the record stays, and the next run
    // finishes the job.
    {"RollbackThatFails",
     [](PatchFixture& t) {
       t.files.faults = {fault(Op::moveAside, "Vantor30.dll", Cause::accessDenied),
                         fault(Op::rename, "Vantor01.dll", Cause::accessDenied)};
       t.runPatch();
       EXPECT_EQ(t.ui.log, (std::vector<std::string>{kWaitOn, kCannotAccess, kWaitOff, kFailed}));
       EXPECT_FALSE(std::filesystem::exists(t.modules / "Vantor01.dll"));
       EXPECT_TRUE(std::filesystem::exists(t.modules / "Brelto.undo"));
       t.ui.log.clear();
     },
     kJustApplied},
    // A module that an ended run had set aside, put back by hand from the
    // game's disc: the copy set aside is the same file.
    {"ModulePutBackByHand",
     [](PatchFixture& t) {
       endedAfterSettingAside(t, "Vantor30.dll");
       writeFile(t.modules / "Vantor30.dll", PatchFixture::englishContent(29));
     },
     kJustApplied},
    {"ModulePutBackByHandSpeltOtherwise",
     [](PatchFixture& t) {
       endedAfterSettingAside(t, "Vantor30.dll");
       writeFile(t.modules / "VANTOR30.DLL", PatchFixture::englishContent(29));
     },
     kJustApplied},
    // The same with a module of a real one's size (they are 240 to 670 KiB).
    {"ModuleOfARealSizePutBackByHand",
     [](PatchFixture& t) {
       const std::string module = PatchFixture::englishContent(29) + std::string(700 << 10, 'm');
       writeFile(t.modules / "Vantor30.dll", module);
       endedAfterSettingAside(t, "Vantor30.dll");
       writeFile(t.modules / "Vantor30.dll", module);
     },
     kJustApplied},
    // Another file under that name: neither is lost, the rest is put back,
    // and the record stays.
    {"OtherFilePutUnderAModulesName",
     [](PatchFixture& t) {
       endedAfterSettingAside(t, "Vantor30.dll");
       writeFile(t.modules / "Vantor30.dll", "another file");
     },
     kJustFailed,
     [](const std::map<std::string, std::string>& arranged) {
       std::map<std::string, std::string> folder;
       for (std::size_t k = 0; k < brelto::kModuleCount; ++k)
         folder[brelto::englishModuleNames[k]] = PatchFixture::englishContent(k);
       folder["Vantor30.dll"] = "another file";
       folder[runName(29)] = PatchFixture::englishContent(29);
       folder["Brelto.undo"] = arranged.at("Brelto.undo");
       return folder;
     }},
    // The ended run had every new module in place: its patch is completed,
    // and said to be.
    {"PatchEndedPastThePointOfNoReturn",
     [](PatchFixture& t) {
       t.runPatchEndingAfter([](const Call& call) { return call.op == Op::rename && fileName(call.other) == "Brelto.redo"; });
       ASSERT_TRUE(std::filesystem::exists(t.modules / "Brelto.redo"));
     },
     kJustApplied},
    {"PatchEndedMidwayThroughTheDeletion",
     [](PatchFixture& t) {
       t.runPatchEndingAfter([](const Call& call) { return call.op == Op::removeAll; });
       ASSERT_TRUE(std::filesystem::exists(t.modules / "Brelto.redo"));
       ASSERT_FALSE(std::filesystem::exists(t.modules / runName(0)));
       ASSERT_TRUE(std::filesystem::exists(t.modules / runName(1)));
     },
     kJustApplied},
    // A deletion that could not be called off: the run completes the patch
    // and says so; what is left set aside goes with the next run.
    {"DeletionPastCallingOff",
     [](PatchFixture& t) {
       t.files.faults = {{Op::removeAll, runName(29), Cause::accessDenied, false, false, true}};
       t.runPatch();
       EXPECT_EQ(t.ui.log, kJustApplied);
       auto expected = PatchFixture::patchedFolder();
       expected["Brelto.redo"] = snapshot(t.modules)["Brelto.redo"];
       for (int n = 29; n < 73; ++n) expected[runName(n)] = PatchFixture::englishContent(static_cast<std::size_t>(n));
       EXPECT_EQ(snapshot(t.modules), expected);
       t.ui.log.clear();
     },
     kJustApplied},
    // The lock's file, left where the power went: nobody holds it.
    {"LockLeftByAPowerCut", [](PatchFixture& t) { writeFile(t.modules / "Brelto.lock", ""); }, kJustApplied},
};

class NextRuns : public PatchFixture, public ::testing::WithParamInterface<NextRun> {};

TEST_P(NextRuns, FinishWhatWasLeft) {
  const NextRun& row = GetParam();
  row.arrange(*this);
  const auto arranged = snapshot(modules);
  files.faults.clear();
  files.calls.clear();
  EXPECT_EQ(runPatch(), fw::kIdOk);
  EXPECT_EQ(ui.log, row.log);
  EXPECT_EQ(snapshot(modules), row.folder ? row.folder(arranged) : patchedFolder());
}

INSTANTIATE_TEST_SUITE_P(Rows, NextRuns, ::testing::ValuesIn(kNextRuns),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brelto_test
