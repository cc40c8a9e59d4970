#include "test_layer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <new>

namespace brelto_test {

// ---------------------------------------------------------------------------
// Windows

namespace {

constexpr unsigned kScClose = 0xF060;

// The dialog's window during one runModal: it writes what the dialog shows into its Shown record
// and reads window state from ScriptedUi; end sets ended, which stops runModal's input loop.
class Site : public fw::DialogSite {
 public:
  Site(ScriptedUi& ui, Shown& shown) : ui_(ui), shown_(shown) {}

  void end(int result) override {
    shown_.result = result;
    ended = true;
  }
  bool hasSystemMenu() override { return ui_.hasSystemMenu; }
  void appendSystemMenuSeparator() override { shown_.systemMenu.emplace_back(0, "-"); }
  void appendSystemMenuItem(unsigned command, const std::string& text) override {
    shown_.systemMenu.emplace_back(command, text);
  }
  void setIcon(fw::Icon icon, bool big) override { shown_.icons.emplace_back(icon, big); }
  bool isMinimised() override { return ui_.minimised; }
  fw::Size clientSize() override { return ui_.clientSize; }
  fw::Size systemIconSize() override { return ui_.systemIconSize; }

  // Each paint step is logged as text, and the context's lifetime brackets the steps with "begin"
  // and "end".
  std::unique_ptr<fw::PaintContext> beginPaint() override {
    struct Context : fw::PaintContext {
      explicit Context(Shown& s) : shown(s) { shown.painting.push_back("begin"); }
      ~Context() override { shown.painting.push_back("end"); }
      void eraseIconBackground() override { shown.painting.push_back("erase"); }
      void drawIcon(int x, int y, fw::Icon icon) override {
        shown.painting.push_back("icon " + std::to_string(icon.handle) + " at " + std::to_string(x) + "," +
                                 std::to_string(y));
      }
      Shown& shown;
    };
    return std::make_unique<Context>(shown_);
  }

  bool ended = false;

 private:
  ScriptedUi& ui_;
  Shown& shown_;
};

}  // namespace

// onBox sees the text before the box is logged, and each box notes whether any wait cursor was on.
// OK-only boxes return IDOK without taking an answer; other boxes take the next scripted answer in
// order, and an unscripted question fails the test and cancels.
int ScriptedUi::messageBox(const std::string& caption, const std::string& text, fw::Buttons buttons) {
  if (onBox) onBox(text);
  boxes.push_back({caption, text, buttons, waitDepth > 0});
  log.push_back("box: " + text);
  if (buttons == fw::Buttons::ok) return fw::kIdOk;
  if (answers.empty()) {
    ADD_FAILURE() << "no answer scripted for \"" << text << "\"";
    return fw::kIdCancel;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

// waitDepth counts nested begins, so boxes shown inside any wait are marked; the log lets tests
// check that begins and ends pair.
void ScriptedUi::beginWaitCursor() {
  ++waitDepth;
  log.push_back("wait on");
}

void ScriptedUi::endWaitCursor() {
  --waitDepth;
  log.push_back("wait off");
}

// Each call appends one Shown record and takes inputs one at a time until the dialog ends or the
// queue is empty. It returns -1 if the dialog never ended, leaving any remaining inputs for the
// next dialog.
int ScriptedUi::runModal(fw::Dialog& dialog) {
  Shown& record = shown.emplace_back();
  record.templateId = dialog.templateId();
  Site site(*this, record);
  // Detaches the stack-local site even when a handler throws, as FaultyFiles does with Ended, so
  // the dialog keeps no pointer to it.
  struct Detach {
    fw::Dialog& dialog;
    ~Detach() { dialog.attach(nullptr); }
  } detach{dialog};
  dialog.attach(&site);

  // The system's dialog manager turns Enter into IDOK, Escape into IDCANCEL
  // and the close command, unless the dialog handles it, into IDCANCEL.
  auto sysCommand = [&](unsigned id) {
    // True means the dialog handled the command; otherwise it is logged as reaching default
    // handling.
    if (dialog.OnSysCommand(id, 0)) return;
    record.defaultSysCommands.push_back(id);
    if (id == kScClose) dialog.onCommand(fw::kIdCancel);
  };

  dialog.OnInitDialog();
  while (!site.ended && !inputs.empty()) {
    const Input input = inputs.front();
    inputs.pop_front();
    if (const Key* key = std::get_if<Key>(&input)) {
      if (*key == Key::enter) dialog.onCommand(fw::kIdOk);
      if (*key == Key::escape) dialog.onCommand(fw::kIdCancel);
      if (*key == Key::closeBox) sysCommand(kScClose);
    } else if (const SysCommand* command = std::get_if<SysCommand>(&input)) {
      sysCommand(command->id);
    } else if (!dialog.OnPaint()) {
      record.painting.push_back("default");
    }
  }
  return site.ended ? record.result : -1;
}

std::vector<std::string> ScriptedUi::texts() const {
  std::vector<std::string> result;
  for (const Box& box : boxes) result.push_back(box.text);
  return result;
}

// ---------------------------------------------------------------------------
// Registry and resources

namespace {

// openKeys rises on open and falls when the key is destroyed, so tests can see that every key was
// closed; opened counts every open.
class KeyStandIn : public fw::RegistryKey {
 public:
  KeyStandIn(RegistryStandIn& registry, const std::map<std::string, std::vector<std::byte>>& values)
      : registry_(registry), values_(values) {
    ++registry_.openKeys;
    ++registry_.opened;
  }
  ~KeyStandIn() override { --registry_.openKeys; }

  // A value larger than capacity is refused just like a missing one, e.g. 5 bytes against a
  // capacity of 4; queryFails makes every query fail.
  std::optional<std::vector<std::byte>> queryValue(const std::string& name, std::size_t capacity) override {
    if (registry_.queryFails) return std::nullopt;
    auto it = values_.find(name);
    if (it == values_.end() || it->second.size() > capacity) return std::nullopt;
    return it->second;
  }

 private:
  RegistryStandIn& registry_;
  const std::map<std::string, std::vector<std::byte>>& values_;
};

}  // namespace

std::unique_ptr<fw::RegistryKey> RegistryStandIn::openLocalMachine(const std::string& subKey) {
  auto it = keys.find(subKey);
  // Both an unknown subkey and openDenied give null.
  if (it == keys.end() || openDenied) return nullptr;
  return std::make_unique<KeyStandIn>(*this, it->second);
}

// The bytes are copied one char at a time, and no terminator is added.
void RegistryStandIn::setValue(const std::string& key, const std::string& name, const std::string& bytes) {
  std::vector<std::byte> value;
  for (char c : bytes) value.push_back(static_cast<std::byte>(c));
  keys[key][name] = std::move(value);
}

// Only type "BINARIO" is served. File <id>.bin is read on first request and cached, so later calls
// do not read it again; a missing file gives nullopt and is tried again on the next call.
std::optional<std::span<const std::byte>> FixtureResources::findData(const std::string& type, int id) {
  if (type != "BINARIO") return std::nullopt;
  auto it = loaded_.find(id);
  if (it == loaded_.end()) {
    std::ifstream in(folder_ / (std::to_string(id) + ".bin"), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::byte> bytes;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c) bytes.push_back(static_cast<std::byte>(*c));
    it = loaded_.emplace(id, std::move(bytes)).first;
  }
  return std::span<const std::byte>(it->second);
}

std::string FixtureResources::loadString(int id) {
  auto it = strings.find(id);
  return it == strings.end() ? std::string() : it->second;
}

// Only id 128 yields kIcon; any other gives a default Icon.
fw::Icon FixtureResources::loadIcon(int id) { return id == 128 ? kIcon : fw::Icon{}; }

// ---------------------------------------------------------------------------
// Files

namespace {

// Wraps one real file: each call first passes alive, which may throw Ended, is then logged, and
// only then meets its faults.
class FaultyFile : public fw::File {
 public:
  FaultyFile(FaultyFiles& files, std::unique_ptr<fw::File> real, std::string path)
      : files_(files), real_(std::move(real)), path_(std::move(path)) {}

  void write(std::span<const std::byte> bytes) override {
    // A program ended in the middle of a write leaves part of it.
    if (files_.endMidWrite && !files_.ended && files_.changesLeft == 0u) real_->write(bytes.first(bytes.size() / 2));
    files_.alive(Op::write);
    files_.calls.push_back({Op::write, path_, {}});
    if (const Fault* fault = files_.match(Op::write, path_)) {
      // A short-write fault writes half, then raises diskFull.
      if (fault->shortWrite) real_->write(bytes.first(bytes.size() / 2));
      files_.raise(*fault, path_);
    }
    real_->write(bytes);
  }
  void flush() override {
    files_.alive(Op::flush);
    files_.calls.push_back({Op::flush, path_, {}});
    files_.check(Op::flush, path_);
    // With sync off the real flush is skipped, yet the size is still recorded as lasting.
    if (files_.sync) real_->flush();
    files_.flushed(path_);
  }
  void close() override {
    files_.alive(Op::close);
    files_.calls.push_back({Op::close, path_, {}});
    // A close that fails has still let go of the file.
    real_->close();
    files_.check(Op::close, path_);
  }

 private:
  FaultyFiles& files_;
  std::unique_ptr<fw::File> real_;
  std::string path_;
};

class FaultyLock : public fw::Lock {
 public:
  FaultyLock(FaultyFiles& files, std::unique_ptr<fw::Lock> real, std::string path)
      : files_(files), real_(std::move(real)), path_(std::move(path)) {}
  // The real lock is released first; after a power cut an empty file is written back at its path,
  // as the lock's file stays when the power goes.
  ~FaultyLock() override {
    real_.reset();
    // Nothing deletes the file when the power goes.
    if (files_.ended && files_.powerCut) writeFile(brelto::posixPath(path_), "");
  }

 private:
  FaultyFiles& files_;
  std::unique_ptr<fw::Lock> real_;
  std::string path_;
};

// Looks at the folder: these neither count toward changesLeft nor trigger beforeChange.
bool changesNothing(Op op) { return op == Op::exists || op == Op::storedName || op == Op::read; }

// The file standing under the name, to tell it from one that took its name
// later; 0 when there is none.
ino_t fileId(const std::string& path) {
  // st_ino identifies the file itself; 0 when stat fails.
  struct stat info {};
  return ::stat(brelto::posixPath(path).c_str(), &info) == 0 ? info.st_ino : 0;
}

// Lower-cased file name with the folder dropped, so "VANTOR30.DLL" and "Vantor30.dll" share one
// entry in written_.
std::string nameKey(const std::string& path) {
  std::string key = fileName(path);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

// beforeChange runs before the countdown for every change except lock. With changesLeft at 2, two
// changes pass and the third ends the run. Once ended, every later call throws, looks included.
void FaultyFiles::alive(Op op) {
  if (!ended && !changesNothing(op) && op != Op::lock && beforeChange) beforeChange();
  if (!ended && changesLeft && !changesNothing(op)) {
    if (*changesLeft == 0) {
      ended = true;
      endedOn = op;
      if (powerCut) cut();
    } else {
      --*changesLeft;
    }
  }
  if (ended) throw Ended{};
}

// Only files created through this layer have an entry; its lasting size is the size at the last
// flush.
void FaultyFiles::flushed(const std::string& path) {
  auto it = written_.find(nameKey(path));
  if (it != written_.end()) it->second.lasting = std::filesystem::file_size(brelto::posixPath(path));
}

// The entry follows the file to its new name and keeps its id, so a later cut still finds it
// there.
void FaultyFiles::renamed(const std::string& from, const std::string& to) {
  auto it = written_.find(nameKey(from));
  if (it == written_.end()) return;
  Written moved{to, it->second.id, it->second.lasting};
  written_.erase(it);
  written_[nameKey(to)] = moved;
}

// Each written file is cut back to its size at its last flush: written to 100 bytes and flushed at
// 60, it keeps 60; never flushed, it keeps none. A name now held by another file, with a different
// id, is left alone.
void FaultyFiles::cut() {
  for (const auto& [key, file] : written_)
    if (fileId(file.path) == file.id) std::filesystem::resize_file(brelto::posixPath(file.path), file.lasting);
  written_.clear();
}

// The first unfired fault for op whose name is a case-sensitive prefix of the file name wins; e.g.
// "Vantor3" matches "Vantor30.dll". It is marked fired so it triggers only once.
const Fault* FaultyFiles::match(Op op, const std::string& path) {
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (faults[i].op != op || fired_.count(i) != 0) continue;
    if (fileName(path).rfind(faults[i].name, 0) != 0) continue;
    fired_.insert(i);
    return &faults[i];
  }
  return nullptr;
}

void FaultyFiles::check(Op op, const std::string& path) {
  if (const Fault* fault = match(op, path)) raise(*fault, path);
}

// atFault is called before throwing; outOfMemory throws bad_alloc instead of a file error.
void FaultyFiles::raise(const Fault& fault, const std::string& path) {
  if (atFault) atFault(path);
  if (fault.outOfMemory) throw std::bad_alloc();
  // The framework reports a short write as a full disk.
  throw fw::FileException(fault.shortWrite ? fw::FileException::diskFull : fault.cause, 0, path);
}

// The entry starts with a lasting size of 0, so a cut before any flush empties the file.
std::unique_ptr<fw::File> FaultyFiles::create(const std::string& path, fw::Creation how) {
  alive(Op::create);
  calls.push_back({Op::create, path, {}});
  check(Op::create, path);
  auto file = std::make_unique<FaultyFile>(*this, real_.create(path, how), path);
  written_[nameKey(path)] = {path, fileId(path), 0};
  return file;
}

void FaultyFiles::remove(const std::string& path) {
  alive(Op::remove);
  calls.push_back({Op::remove, path, {}});
  check(Op::remove, path);
  real_.remove(path);
  written_.erase(nameKey(path));
}

bool FaultyFiles::exists(const std::string& path) {
  alive(Op::exists);
  calls.push_back({Op::exists, path, {}});
  check(Op::exists, path);
  // Names in alwaysTaken match by prefix and are reported taken without looking at the disk.
  for (const std::string& name : alwaysTaken)
    if (fileName(path).rfind(name, 0) == 0) return true;
  return real_.exists(path);
}

std::string FaultyFiles::storedName(const std::string& path) {
  alive(Op::storedName);
  calls.push_back({Op::storedName, path, {}});
  check(Op::storedName, path);
  return real_.storedName(path);
}

// A limit above readCap is lowered to readCap, e.g. 4 MiB becomes 1 MiB; a read that then fails as
// invalidFile is counted in readsCut and rethrown.
std::string FaultyFiles::read(const std::string& path, std::size_t limit) {
  alive(Op::read);
  calls.push_back({Op::read, path, {}});
  check(Op::read, path);
  if (limit <= readCap) return real_.read(path, limit);
  try {
    return real_.read(path, readCap);
  } catch (const fw::FileException& e) {
    if (e.cause() == fw::FileException::invalidFile) ++readsCut;
    throw;
  }
}

void FaultyFiles::moveAside(const std::string& path, const std::string& aside) {
  alive(Op::moveAside);
  calls.push_back({Op::moveAside, path, aside});
  check(Op::moveAside, path);
  real_.moveAside(path, aside);
  renamed(path, aside);
}

void FaultyFiles::rename(const std::string& from, const std::string& to) {
  alive(Op::rename);
  calls.push_back({Op::rename, from, to});
  // Faults are matched against the destination name here, unlike moveAside, which matches the
  // source.
  check(Op::rename, to);
  real_.rename(from, to);
  renamed(from, to);
}

void FaultyFiles::removeAll(const std::vector<std::string>& paths) {
  alive(Op::removeAll);
  // Only the first path is logged.
  calls.push_back({Op::removeAll, paths.empty() ? std::string() : paths.front(), {}});
  // As the real one promises: a failure removes nothing, unless the marks
  // already set cannot be taken back.
  for (std::size_t n = 0; n < paths.size(); ++n) {
    const Fault* fault = match(Op::removeAll, paths[n]);
    if (fault == nullptr) continue;
    if (!fault->notUndone) raise(*fault, paths[n]);
    // With notUndone the files before the failing one are removed first, e.g. a fault on the third
    // path removes two, then throws RemovalNotUndone.
    removeFirst(paths, n);
    if (atFault) atFault(paths[n]);
    throw fw::RemovalNotUndone(fault->cause, 0, paths[n]);
  }
  // The files then go one by one: a program ended meanwhile leaves the rest.
  for (std::size_t n = 1; n < paths.size(); ++n) {
    try {
      alive(Op::removeAll);
    } catch (const Ended&) {
      removeFirst(paths, n);
      throw;
    }
  }
  removeFirst(paths, paths.size());
}

// Entries are dropped so that a later cut does not resize files already gone.
void FaultyFiles::removeFirst(const std::vector<std::string>& paths, std::size_t count) {
  const std::vector<std::string> gone(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(count));
  real_.removeAll(gone);
  for (const std::string& path : gone) written_.erase(nameKey(path));
}

std::unique_ptr<fw::Lock> FaultyFiles::lock(const std::string& path) {
  alive(Op::lock);
  calls.push_back({Op::lock, path, {}});
  check(Op::lock, path);
  // Wrapped so that FaultyLock can leave the lock's file behind after a power cut.
  return std::make_unique<FaultyLock>(*this, real_.lock(path), path);
}

// Lock calls and looks are left out, so an empty result means nothing in the folder was touched.
std::vector<Call> FaultyFiles::changes() const {
  std::vector<Call> result;
  for (const Call& call : calls)
    if (!changesNothing(call.op) && call.op != Op::lock) result.push_back(call);
  return result;
}

// ---------------------------------------------------------------------------
// Folders

std::filesystem::path makeTempFolder() {
  // mkdtemp fills in the X's in place, giving a new folder of its own.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "brelto-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

namespace {

// Keys are paths relative to folder, and values are file contents or a marker for folders and
// links.
template <typename Iterator>
std::map<std::string, std::string> entries(const std::filesystem::path& folder) {
  std::map<std::string, std::string> result;
  for (const auto& entry : Iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    // A link as such: what it points to may be outside, or never end.
    if (entry.is_symlink()) {
      result[name] = "<link to " + std::filesystem::read_symlink(entry.path()).string() + ">";
      continue;
    }
    if (entry.is_directory()) {
      result[name] = "<folder>";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    result[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return result;
}

}  // namespace

std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
  return entries<std::filesystem::directory_iterator>(folder);
}

std::map<std::string, std::string> snapshotTree(const std::filesystem::path& folder) {
  return entries<std::filesystem::recursive_directory_iterator>(folder);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // Replaces the whole content; binary mode, so line ends are written unchanged.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Either slash counts as a separator, e.g. "a\\b/c" gives "c"; a path with neither is returned
// whole.
std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace brelto_test
