#pragma once
// A test implementation of Brelto's framework layer: scripted message-box
// answers and dialog input, a record of everything shown, a registry
// stand-in, resources read from fixture files, and real files with faults
// injected on request.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "brelto/framework.h"
#include "brelto/posix_files.h"

namespace brelto_test {

// ---------------------------------------------------------------------------
// Windows

enum class Key { enter, escape, closeBox };
struct SysCommand {
  unsigned id;
};
struct Paint {};
using Input = std::variant<Key, SysCommand, Paint>;

struct Box {
  std::string caption;
  std::string text;
  fw::Buttons buttons;
  bool waitCursor;  // shown while the wait cursor was on
};

// What one run of a dialog showed.
struct Shown {
  int templateId = 0;
  std::vector<std::pair<unsigned, std::string>> systemMenu;  // {0, "-"} for a separator
  std::vector<std::pair<fw::Icon, bool>> icons;               // {icon, big}
  std::vector<std::string> painting;
  std::vector<unsigned> defaultSysCommands;
  int result = -1;  // -1 while it was left open
};

class ScriptedUi : public fw::Ui {
 public:
  int messageBox(const std::string& caption, const std::string& text, fw::Buttons buttons) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;
  int runModal(fw::Dialog& dialog) override;

  // Answers for OK/Cancel boxes, in order; a box with only OK answers OK.
  std::deque<int> answers;
  // Consumed by whichever dialog is innermost; a dialog still open when it
  // runs out is left open (runModal gives -1).
  std::deque<Input> inputs;

  // How the next dialog windows look.
  bool hasSystemMenu = true;
  bool minimised = false;
  fw::Size clientSize{223, 94};
  fw::Size systemIconSize{32, 32};

  // Called as each box shows, before it is answered.
  std::function<void(const std::string& text)> onBox;
  std::vector<Box> boxes;
  std::vector<std::string> texts() const;
  // "wait on", "wait off" and "box: <text>" in the order they happened.
  std::vector<std::string> log;
  std::deque<Shown> shown;  // a deque: a nested dialog must not move the outer one's record
  int waitDepth = 0;
};

// ---------------------------------------------------------------------------
// Registry and resources

class RegistryStandIn : public fw::Registry {
 public:
  std::unique_ptr<fw::RegistryKey> openLocalMachine(const std::string& subKey) override;

  void setValue(const std::string& key, const std::string& name, const std::string& bytes);

  std::map<std::string, std::map<std::string, std::vector<std::byte>>> keys;
  bool openDenied = false;   // the key is there but cannot be opened
  bool queryFails = false;   // any value read fails
  int openKeys = 0;          // keys opened and not yet closed
  int opened = 0;
};

// Resource id -> "<id>.bin" in the fixture folder; a missing file is a
// missing resource.
class FixtureResources : public fw::Resources {
 public:
  explicit FixtureResources(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::span<const std::byte>> findData(const std::string& type, int id) override;
  std::string loadString(int id) override;
  fw::Icon loadIcon(int id) override;

  std::map<int, std::string> strings;
  static constexpr fw::Icon kIcon{0x128};

 private:
  std::filesystem::path folder_;
  std::map<int, std::vector<std::byte>> loaded_;
};

// ---------------------------------------------------------------------------
// Files

enum class Op { create, write, flush, close, remove, exists, storedName, read, moveAside, rename, removeAll, lock };

struct Call {
  Op op;
  std::string path;
  std::string other;  // rename and moveAside: the new name
};

// A fault fires once, on the first call of its operation on a file whose
// name starts with `name` (removeAll: on any of its files).
struct Fault {
  Op op;
  std::string name;
  fw::FileException::Cause cause = fw::FileException::genericException;
  bool shortWrite = false;  // write half, then report the full disk
  bool outOfMemory = false; // throw std::bad_alloc instead
  bool notUndone = false;   // removeAll: the files before it go all the same
};

// Thrown by every operation once the program has been ended: it does
// nothing more, and whatever it had not undone stays as it was.
struct Ended {};

class FaultyFiles : public fw::FileSystem {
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

  // Called with the file's path just before a fault is thrown.
  std::function<void(const std::string&)> atFault;
  std::vector<Fault> faults;
  // exists answers "taken" for every name that starts with one of these.
  std::vector<std::string> alwaysTaken;
  std::vector<Call> calls;
  // The calls that may change the folder; a lock leaves nothing behind.
  std::vector<Call> changes() const;
  // Called before each of them.
  std::function<void()> beforeChange;

  // Ends the program (throws Ended) at the change, or the lock, after this
  // many more, and at every call from then on. A write that ends it writes
  // half its bytes first when `endMidWrite` is set.
  std::optional<std::size_t> changesLeft;
  bool endMidWrite = false;
  bool ended = false;
  Op endedOn = Op::exists;  // the call it ended at
  // A read hands out no more than readCap bytes; one that would have
  // handed out more fails as a file beyond its limit, and is counted.
  std::size_t readCap = std::size_t{256} << 20;
  std::size_t readsCut = 0;
  // Whether a flush reaches the disk; a folder seen from the same machine
  // holds the same either way.
  bool sync = true;
  // The program ends by a power cut: what was written to a file since its
  // last flush is lost, and a file never flushed is empty. What was done by
  // name (created, renamed, deleted) stays, and so does the lock's file.
  bool powerCut = false;

  // For file objects: check throws when a fault matches; match only marks
  // the fault fired and hands it over. alive throws Ended when the program
  // ends at this call, or has ended.
  void check(Op op, const std::string& path);
  void alive(Op op);
  void flushed(const std::string& path);
  const Fault* match(Op op, const std::string& path);
  [[noreturn]] void raise(const Fault& fault, const std::string& path);

 private:
  void cut();
  void renamed(const std::string& from, const std::string& to);
  // Removes the first `count` files on the real file services.
  void removeFirst(const std::vector<std::string>& paths, std::size_t count);

  brelto::PosixFileSystem real_;
  std::set<std::size_t> fired_;
  // The files the program made, by name regardless of case: where each
  // stands and how many of its bytes a power cut leaves.
  struct Written {
    std::string path;
    unsigned long long id = 0;  // the file's inode
    std::uintmax_t lasting = 0;
  };
  std::map<std::string, Written> written_;
};

// ---------------------------------------------------------------------------
// Folders

std::filesystem::path makeTempFolder();
// Every entry of the folder: file name -> content ("<folder>" for folders,
// "<link to TARGET>" for links).
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);
// The same for every entry below the folder, by its path from there.
std::map<std::string, std::string> snapshotTree(const std::filesystem::path& folder);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string fileName(const std::string& path);

}  // namespace brelto_test
