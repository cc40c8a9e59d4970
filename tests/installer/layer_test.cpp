// The pieces under the patch: the module tables, the registry text, the
// program name, the file causes, and the native file services on real files.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "brelto/patch.h"
#include "brelto/posix_files.h"
#include "test_layer.h"

namespace brelto_test {
namespace {

using Cause = fw::FileException::Cause;

// Pads to two digits, so 1 gives "01" and 12 gives "12"; this is enough because module numbers
// stay below 100.
std::string number(std::size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TEST(ModuleTables, EnglishNamesAreTheModulesInOrder) {
  // Entry k is module k + 1, so k = 0 must read "Vantor01.dll" and k = 72 must read
  // "Vantor73.dll".
  for (std::size_t k = 0; k < brelto::kModuleCount; ++k)
    EXPECT_STREQ(brelto::englishModuleNames[k], ("Vantor" + number(k + 1) + ".dll").c_str());
}

TEST(ModuleTables, EverySpanishNameBelongsToOneModule) {
  // Each entry is the module's own name or its Quendal name, and every
  // module has exactly one entry.
  const std::set<std::string> sameNamed = {"02", "05", "06", "07", "08", "25", "26",
                                           "27", "28", "32", "47", "49"};
  std::set<std::string> seen;
  for (const auto& entry : brelto::spanishModuleNames) {
    const std::string name = entry;
    // "VantorNN.dll" has 12 characters, since sizeof counts the NUL and one is taken off, and a
    // Quendal name is one longer at 13. As an ASSERT it stops the loop before substr below can
    // reach outside a short name.
    ASSERT_EQ(name.size(), sizeof "VantorNN.dll" - 1 + (name[0] == 'Q' ? 1 : 0)) << name;
    // The module number is the two characters before ".dll", so it starts six from the end:
    // "Quendal43.dll" gives "43".
    const std::string nn = name.substr(name.size() - 6, 2);
    // insert reports false for a number already seen, which marks a module with two entries.
    EXPECT_TRUE(seen.insert(nn).second) << name;
    EXPECT_EQ(name, (sameNamed.count(nn) ? "Vantor" : "Quendal") + nn + ".dll");
  }
  // Seventy-three distinct numbers with no duplicates means each module appears exactly once.
  EXPECT_EQ(seen.size(), 73u);
  // Spot checks of the table by resource id.
  EXPECT_STREQ(brelto::spanishModuleNames[129 - 129], "Quendal43.dll");
  EXPECT_STREQ(brelto::spanishModuleNames[134 - 129], "Vantor05.dll");
  EXPECT_STREQ(brelto::spanishModuleNames[148 - 129], "Quendal54.dll");
  EXPECT_STREQ(brelto::spanishModuleNames[190 - 129], "Vantor47.dll");
  EXPECT_STREQ(brelto::spanishModuleNames[199 - 129], "Quendal01.dll");
  EXPECT_STREQ(brelto::spanishModuleNames[201 - 129], "Quendal69.dll");
}

TEST(InstallFolder, IsTheTextUpToTheFirstNulWithinTheBytesRead) {
  // Turns the text into the raw bytes that a registry read would return, keeping any NUL inside
  // it.
  auto bytes = [](std::string s) {
    std::vector<std::byte> v;
    for (char c : s) v.push_back(static_cast<std::byte>(c));
    return v;
  };
  using namespace std::string_literals;
  // The "s" literals keep their embedded NULs; a plain char literal would end at the first NUL and
  // test nothing.
  EXPECT_EQ(brelto::installFolder(bytes("C:\\Juego\0"s)), "C:\\Juego");
  EXPECT_EQ(brelto::installFolder(bytes("C:\\Juego")), "C:\\Juego");
  EXPECT_EQ(brelto::installFolder(bytes("C:\\A\0C:\\B\0"s)), "C:\\A");
  // A NUL at the very start gives an empty folder even though text follows it.
  EXPECT_EQ(brelto::installFolder(bytes("\0C:\\Juego"s)), "");
  EXPECT_EQ(brelto::installFolder({}), "");
}

TEST(ProgramName, IsTheFileNameWithoutItsExtension) {
  // Only the last name is used and only its last extension is dropped, whatever its case: a dot in
  // a folder name is ignored and "Brelto.1.exe" keeps "Brelto.1". Both kinds of separator work.
  EXPECT_EQ(fw::programName("C:\\Juegos\\Vorlan\\Brelto.exe"), "Brelto");
  EXPECT_EQ(fw::programName("C:\\Juegos\\Brelto.EXE"), "Brelto");
  EXPECT_EQ(fw::programName("C:\\Ver.1\\Brelto"), "Brelto");
  EXPECT_EQ(fw::programName("/opt/juegos/Brelto.1.exe"), "Brelto.1");
  EXPECT_EQ(fw::programName("Brelto.exe"), "Brelto");
}

TEST(FileCauses, SystemErrorsMapToTheCausesTheLogicTests) {
  // Several codes fold into one cause, a zero code gives none, and the last pair shows a code that
  // falls to genericException.
  const std::pair<unsigned long, Cause> win32[] = {
      {5, Cause::accessDenied},       {19, Cause::accessDenied},  {112, Cause::diskFull},
      {39, Cause::diskFull},          {2, Cause::fileNotFound},   {3, Cause::badPath},
      {32, Cause::sharingViolation},  {33, Cause::lockViolation}, {0, Cause::none},
      {31, Cause::genericException}};
  for (const auto& [error, cause] : win32) EXPECT_EQ(fw::causeFromWin32Error(error), cause) << error;
  // Denied access, a read-only disk and a folder given where a file is expected all count as
  // accessDenied.
  const std::pair<int, Cause> posix[] = {
      {EACCES, Cause::accessDenied}, {EPERM, Cause::accessDenied},    {EROFS, Cause::accessDenied},
      {EISDIR, Cause::accessDenied}, {ENOSPC, Cause::diskFull},       {ENOENT, Cause::fileNotFound},
      {ENOTDIR, Cause::badPath},     {EBUSY, Cause::sharingViolation}, {EIO, Cause::hardIO},
      {EINVAL, Cause::genericException}};
  for (const auto& [error, cause] : posix) EXPECT_EQ(fw::causeFromErrno(error), cause) << error;
}

// Each test gets a fresh folder from makeTempFolder, and TearDown removes it with everything left
// inside.
class PosixFiles : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(root); }

  // Windows-style names for files in the temporary folder.
  std::string path(const std::string& name) const { return root.string() + "\\" + name; }

  // Returns the cause of a FileException thrown by the action, or none when it returns normally;
  // any other exception passes through.
  static Cause causeOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const fw::FileException& e) {
      return e.cause();
    }
    return Cause::none;
  }

  const std::filesystem::path root = makeTempFolder();
  brelto::PosixFileSystem files;
};

// Flushes and closes as well as writing, so a failure that only appears at flush or close is still
// caught by causeOf around this call.
void writeAll(fw::File& file, const std::string& text) {
  file.write(std::as_bytes(std::span(text.data(), text.size())));
  file.flush();
  file.close();
}

TEST_F(PosixFiles, BackslashesSeparateFoldersAndRepeatedOnesCountAsOne) {
  std::filesystem::create_directory(root / "Dlls");
  // Doubled backslashes still lead to root/Dlls/uno.dll, so empty names between separators are
  // skipped.
  writeAll(*files.create(root.string() + "\\\\Dlls\\\\uno.dll", fw::Creation::always), "uno");
  EXPECT_EQ(snapshot(root / "Dlls"), (std::map<std::string, std::string>{{"uno.dll", "uno"}}));
}

TEST_F(PosixFiles, CreationAlwaysEmptiesAndNewOnlyRefuses) {
  writeFile(root / "a.dll", "a much longer old content");
  writeAll(*files.create(path("a.dll"), fw::Creation::always), "new");
  EXPECT_EQ(snapshot(root).at("a.dll"), "new");
  // newOnly on an existing file fails with accessDenied and leaves the file's contents as they
  // were.
  EXPECT_EQ(causeOf([&] { files.create(path("a.dll"), fw::Creation::newOnly); }), Cause::accessDenied);
  EXPECT_EQ(snapshot(root).at("a.dll"), "new");
}

TEST_F(PosixFiles, WriteOnAFullDiskReportsDiskFull) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  auto file = files.create("/dev/full", fw::Creation::always);
  EXPECT_EQ(causeOf([&] { writeAll(*file, "bytes"); }), Cause::diskFull);
}

TEST_F(PosixFiles, MovingAsideFailsWhereDeletingWould) {
  std::filesystem::create_directory(root / "carpeta.dll");
  // Moving a folder aside fails as deleting it would, and a missing file gives fileNotFound;
  // neither changes the folder.
  EXPECT_EQ(causeOf([&] { files.moveAside(path("carpeta.dll"), path("carpeta.old")); }), Cause::accessDenied);
  EXPECT_EQ(causeOf([&] { files.moveAside(path("falta.dll"), path("falta.old")); }), Cause::fileNotFound);
  EXPECT_EQ(snapshot(root), (std::map<std::string, std::string>{{"carpeta.dll", "<folder>"}}));

  writeFile(root / "a.dll", "a");
  files.moveAside(path("a.dll"), path("a.old"));
  EXPECT_EQ(snapshot(root).count("a.dll"), 0u);
  EXPECT_EQ(snapshot(root).at("a.old"), "a");
}

TEST_F(PosixFiles, RemovingAllRemovesNoneWhenOneCannotGo) {
  writeFile(root / "a.dll", "a");
  writeFile(root / "b.dll", "b");
  // The missing middle name makes removeAll throw, and both files are still there afterwards.
  EXPECT_EQ(causeOf([&] { files.removeAll({path("a.dll"), path("falta.dll"), path("b.dll")}); }),
            Cause::fileNotFound);
  EXPECT_EQ(snapshot(root).size(), 2u);
  files.removeAll({path("a.dll"), path("b.dll")});
  EXPECT_TRUE(snapshot(root).empty());
}

TEST_F(PosixFiles, RenamingOntoATakenNameFailsAndLeavesBoth) {
  writeFile(root / "a.tmp", "a");
  writeFile(root / "B.dll", "b");
  // As on Windows, a name is taken whatever its case.
  for (const char* taken : {"B.dll", "b.DLL"}) {
    EXPECT_EQ(causeOf([&] { files.rename(path("a.tmp"), path(taken)); }), Cause::accessDenied) << taken;
    EXPECT_EQ(snapshot(root), (std::map<std::string, std::string>{{"a.tmp", "a"}, {"B.dll", "b"}}));
  }
}

TEST_F(PosixFiles, ReadingStopsAtItsLimit) {
  writeFile(root / "a.txt", std::string(5000, 'a'));
  EXPECT_EQ(files.read(path("a.txt"), 5000), std::string(5000, 'a'));
  // A limit equal to the file's size succeeds; one byte less gives invalidFile.
  EXPECT_EQ(causeOf([&] { files.read(path("a.txt"), 4999); }), Cause::invalidFile);
}

TEST_F(PosixFiles, ALockHoldsAgainstEveryOtherUntilItGoes) {
  auto held = files.lock(path("Brelto.lock"));
  // A second lock fails while the first is held, even when the name is spelt in another case.
  EXPECT_EQ(causeOf([&] { files.lock(path("Brelto.lock")); }), Cause::sharingViolation);
  EXPECT_EQ(causeOf([&] { files.lock(path("BRELTO.LOCK")); }), Cause::sharingViolation);
  // Releasing the lock also deletes its file.
  held.reset();
  EXPECT_TRUE(snapshot(root).empty()) << "the lock's file goes with it";
  // A file left where nobody holds it is taken.
  writeFile(root / "Brelto.lock", "");
  // A lock file that nobody holds is taken over instead of blocking the run.
  held = files.lock(path("Brelto.lock"));
  held.reset();
  EXPECT_TRUE(snapshot(root).empty());
}

TEST_F(PosixFiles, ALockNeverFollowsALink) {
  writeFile(root / "victim.txt", "v");
  // To a file, and to where nothing stands.
  std::filesystem::create_symlink("victim.txt", root / "Brelto.lock");
  std::filesystem::create_symlink("nothing.txt", root / "Other.lock");
  for (const char* lock : {"Brelto.lock", "Other.lock"})
    EXPECT_NE(causeOf([&] { files.lock(path(lock)); }), Cause::none) << lock;
  EXPECT_EQ(snapshot(root).at("victim.txt"), "v");
  EXPECT_FALSE(std::filesystem::exists(root / "nothing.txt"));
}

TEST_F(PosixFiles, ExistsSeesFilesAndFolders) {
  writeFile(root / "a.dll", "a");
  std::filesystem::create_directory(root / "d");
  EXPECT_TRUE(files.exists(path("a.dll")));
  EXPECT_TRUE(files.exists(path("d")));
  EXPECT_FALSE(files.exists(path("b.dll")));
  // A path that runs through a file as if it were a folder reports false, not an error.
  EXPECT_FALSE(files.exists(path("a.dll\\b.dll")));
}

TEST_F(PosixFiles, ExistsFailsWhereItCannotTell) {
  // A link that points to itself leaves the lookup unanswerable, so exists throws badPath instead
  // of returning false.
  std::filesystem::create_directory_symlink("bucle", root / "bucle");
  EXPECT_EQ(causeOf([&] { files.exists(path("bucle\\a.dll")); }), Cause::badPath);
}

}  // namespace
}  // namespace brelto_test
