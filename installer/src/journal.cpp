#include "brelto/journal.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string_view>

#include "brelto/patch.h"

namespace brelto {

namespace {

// Far more than the names earlier runs or anyone else could have left
// behind, and few enough that a file layer answering "taken" to every name
// cannot hold the run up.
constexpr int kNameTries = 100;
constexpr int kRunFileNames = 1000;  // three digits

// The record: a first line, then one line a file in the order the run
// changes them, then a last line, so that only a whole record is taken.
//   aside <name> <aside>      a file planned aside
//   replace <name> <aside>    a file set aside to make room for a new one
//   new <name> <temporary>    a new file and the name it takes
constexpr const char* kRecordFirstLine = "Brelto";
constexpr const char* kRecordLastLine = "end";

// A record of every name a run can plan is under 10 KiB; anything longer is
// none of ours, and is not read whole.
constexpr std::size_t kRecordLimit = 64 * 1024;
// Far beyond any module, for telling two copies of one apart.
constexpr std::size_t kModuleLimit = 64 * 1024 * 1024;

// A name of the table, as the system compares names. Only a plain file name
// can be one: never a path, a drive or "..".
bool inTable(const char (&table)[kModuleCount][kModuleNameSize], std::string_view name) {
  return std::any_of(std::begin(table), std::end(table),
                     [&](const char* entry) { return fw::sameFileName(entry, name); });
}

// A name of the run's own: the prefix, three digits and the suffix.
bool isRunName(std::string_view name) {
  const std::string_view prefix = kRunFilePrefix, suffix = kRunFileSuffix;
  if (name.size() != prefix.size() + 3 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return false;
  return std::all_of(name.begin() + prefix.size(), name.end() - suffix.size(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The names follow one count through the run, so no name is offered twice;
// none ends in ".dll", so none can be a name that the run deletes or writes.
// A name whose presence cannot be checked fails the search, as does running
// out of tries.
std::string PatchJournal::freeName() {
  for (int tries = 0; tries < kNameTries && nextName_ < kRunFileNames; ++tries) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", nextName_++);
    std::string name = std::string(kRunFilePrefix) + digits + kRunFileSuffix;
    if (!files_.exists(at(name))) return name;
  }
  throw fw::FileException(fw::FileException::directoryFull, 0, at(kRunFilePrefix));
}

bool PatchJournal::recover(const std::string& folder) {
  folder_ = folder;
  hold_ = files_.lock(at(kFolderLock));
  const bool completes = files_.exists(at(kRedoRecord));
  try {
    const bool undoRecord = files_.exists(at(kUndoRecord));
    // A run leaves one record at most.
    if (completes && undoRecord) throw fw::FileException(fw::FileException::invalidFile, 0, at(kUndoRecord));
    if (completes || undoRecord) {
      record_ = completes ? Record::redo : Record::undo;
      load(files_.read(at(completes ? kRedoRecord : kUndoRecord), kRecordLimit));
    }
    // A record never put in place: its run had changed nothing.
    if (files_.exists(at(kRecordDraft))) files_.remove(at(kRecordDraft));
    if (record_ == Record::redo) {
      removeAsides();
      files_.remove(at(kRedoRecord));
    } else if (record_ == Record::undo) {
      undo();
    }
  } catch (...) {
    clear();
    release();
    throw;
  }
  clear();
  if (completes) release();
  return completes;
}

void PatchJournal::planAside(const std::string& path) {
  Moved moved{path, files_.storedName(path), {}};
  moved.aside = freeName();
  moved_.push_back(std::move(moved));
}

void PatchJournal::planNew(const std::string& path) {
  // Named as the table spells it, unless it takes the place of a file that
  // stays there until the write: as a file created over another, it then
  // keeps that file's name. A file planned aside is gone by then.
  std::string name = path.substr(folder_.size());
  const bool plannedAside =
      std::any_of(moved_.begin(), moved_.end(), [&](const Moved& m) { return m.path == path; });
  if (!plannedAside && files_.exists(path)) {
    Moved moved{path, files_.storedName(path), {}, true};
    moved.aside = freeName();
    name = moved.name;
    moved_.push_back(std::move(moved));
  }
  Fresh fresh{path, name, {}};
  fresh.temporary = freeName();
  fresh_.push_back(std::move(fresh));
}

std::string PatchJournal::text() const {
  std::string text = std::string(kRecordFirstLine) + "\n";
  for (const Moved& m : moved_) text += (m.forNew ? "replace " : "aside ") + m.name + " " + m.aside + "\n";
  for (const Fresh& f : fresh_) text += "new " + f.name + " " + f.temporary + "\n";
  return text + kRecordLastLine + "\n";
}

void PatchJournal::begin() {
  const std::string draft = at(kRecordDraft);
  const std::string content = text();
  try {
    {
      auto file = files_.create(draft, fw::Creation::always);
      file->write(std::as_bytes(std::span(content.data(), content.size())));
      file->flush();
      file->close();
    }
    files_.rename(draft, at(kUndoRecord));
  } catch (const fw::FileException&) {
    try {
      files_.remove(draft);
    } catch (const fw::FileException&) {
    }
    throw;
  }
  record_ = Record::undo;
}

// Reads a record and what the folder shows of its run: which files it had
// set aside, and which new files it had made or given their names. The
// record is checked whole before the folder is looked at: each line holds a
// kind, a name of the table that kind draws on, and a name of the run's own
// form, and no name stands twice where a run writes it once.
void PatchJournal::load(const std::string& record) {
  const std::string recordPath = at(record_ == Record::redo ? kRedoRecord : kUndoRecord);
  auto invalid = [&] { return fw::FileException(fw::FileException::invalidFile, 0, recordPath); };
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < record.size();) {
    const std::size_t end = record.find('\n', start);
    if (end == std::string::npos) throw invalid();
    lines.push_back(record.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kRecordFirstLine || lines.back() != kRecordLastLine) throw invalid();
  std::set<std::string> ownNames;
  for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::size_t kindEnd = line.find(' ');
    const std::size_t nameEnd = kindEnd == std::string::npos ? kindEnd : line.find(' ', kindEnd + 1);
    if (nameEnd == std::string::npos) throw invalid();
    const std::string kind = line.substr(0, kindEnd);
    std::string name = line.substr(kindEnd + 1, nameEnd - kindEnd - 1);
    std::string own = line.substr(nameEnd + 1);
    const bool aside = kind == "aside";
    const bool replace = kind == "replace";
    if (!aside && !replace && kind != "new") throw invalid();
    if (!inTable(aside ? englishModuleNames : spanishModuleNames, name)) throw invalid();
    if (!isRunName(own) || !ownNames.insert(own).second) throw invalid();
    const auto sameName = [&](const auto& entry) { return fw::sameFileName(entry.name, name); };
    if (aside || replace) {
      if (std::any_of(moved_.begin(), moved_.end(),
                      [&](const Moved& m) { return m.forNew == replace && sameName(m); }))
        throw invalid();
      moved_.push_back({{}, std::move(name), std::move(own), replace});
    } else {
      if (std::any_of(fresh_.begin(), fresh_.end(), sameName)) throw invalid();
      fresh_.push_back({{}, std::move(name), std::move(own)});
    }
  }
  for (Moved& m : moved_) m.done = files_.exists(at(m.aside));
  for (Fresh& f : fresh_) {
    f.made = files_.exists(at(f.temporary));
    // A file under the new one's name is the new one only once the file it
    // takes the place of, if any, has been set aside.
    const auto displaced =
        std::find_if(moved_.begin(), moved_.end(), [&](const Moved& m) { return fw::sameFileName(m.name, f.name); });
    f.installed = !f.made && files_.exists(at(f.name)) && (displaced == moved_.end() || displaced->done);
  }
}

void PatchJournal::setAside(const std::string& path) {
  auto it = std::find_if(moved_.begin(), moved_.end(), [&](const Moved& m) { return m.path == path; });
  if (it == moved_.end()) throw std::logic_error("set aside without a plan: " + path);
  files_.moveAside(at(it->name), at(it->aside));
  it->done = true;
}

bool PatchJournal::replaces(const std::string& path) const {
  return std::any_of(moved_.begin(), moved_.end(), [&](const Moved& m) { return m.forNew && m.path == path; });
}

std::unique_ptr<fw::File> PatchJournal::createFor(const std::string& path) {
  auto it = std::find_if(fresh_.begin(), fresh_.end(), [&](const Fresh& f) { return f.path == path; });
  if (it == fresh_.end()) throw std::logic_error("new file without a plan: " + path);
  auto file = files_.create(at(it->temporary), fw::Creation::newOnly);
  it->made = true;
  return file;
}

void PatchJournal::installNew() {
  for (Fresh& file : fresh_) {
    if (file.installed) continue;
    files_.rename(at(file.temporary), at(file.name));
    file.installed = true;
  }
}

void PatchJournal::removeAsides() {
  std::vector<std::string> paths;
  for (const Moved& m : moved_)
    if (m.done) paths.push_back(at(m.aside));
  if (!paths.empty()) files_.removeAll(paths);
}

void PatchJournal::finish() {
  files_.rename(at(kUndoRecord), at(kRedoRecord));
  record_ = Record::redo;
  try {
    removeAsides();
  } catch (const fw::RemovalNotUndone&) {
    // Some of the files set aside are gone, so the patch can only be
    // completed: it is, but for the files still set aside, which the record
    // has the next run delete.
    clear();
    release();
    return;
  } catch (const fw::FileException&) {
    // Nothing was deleted, so the run can still be undone; the record must
    // say so before anything is. Should it not, a later run completes the
    // patch instead.
    try {
      files_.rename(at(kRedoRecord), at(kUndoRecord));
      record_ = Record::undo;
    } catch (const fw::FileException&) {
    }
    throw;
  }
  // The patch is complete; a record left behind only makes the next run
  // remove it.
  try {
    files_.remove(at(kRedoRecord));
  } catch (const fw::FileException&) {
  }
  clear();
  release();
}

bool PatchJournal::madeRoomFor(const fw::FileException& failure) const {
  return std::any_of(moved_.begin(), moved_.end(),
                     [&](const Moved& m) { return m.forNew && at(m.aside) == failure.fileName(); });
}

// A file set aside goes back under its name. Should a file with the same
// bytes stand there already (a module put back by hand), the copy set aside
// goes instead: nothing is lost. Any other file there is left, and so is the
// copy.
void PatchJournal::restore(const Moved& moved) {
  try {
    files_.rename(at(moved.aside), at(moved.name));
  } catch (const fw::FileException&) {
    if (!files_.exists(at(moved.name)) ||
        files_.read(at(moved.name), kModuleLimit) != files_.read(at(moved.aside), kModuleLimit))
      throw;
    files_.remove(at(moved.aside));
  }
}

// New files first: a module written under its own English name must be gone
// before the original comes back. Every step is tried; the first failure is
// thrown once all have been, and the record then stays.
void PatchJournal::undo() {
  std::exception_ptr failure;
  auto attempt = [&](auto step) {
    try {
      step();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  for (auto it = fresh_.rbegin(); it != fresh_.rend(); ++it) {
    if (it->installed)
      attempt([&] { files_.remove(at(it->name)); });
    else if (it->made)
      attempt([&] { files_.remove(at(it->temporary)); });
  }
  for (auto it = moved_.rbegin(); it != moved_.rend(); ++it)
    if (it->done) attempt([&] { restore(*it); });
  if (failure) std::rethrow_exception(failure);
  if (record_ == Record::undo) files_.remove(at(kUndoRecord));
}

void PatchJournal::rollback() noexcept {
  // Past the point of no return the record says to complete the patch, and
  // a later run does.
  if (record_ != Record::redo) {
    try {
      undo();
    } catch (...) {
    }
  }
  clear();
  release();
}

void PatchJournal::release() { hold_.reset(); }

void PatchJournal::clear() {
  moved_.clear();
  fresh_.clear();
  nextName_ = 0;
  record_ = Record::none;
}

}  // namespace brelto
