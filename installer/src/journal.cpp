#include "brelto/journal.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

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

void PatchJournal::recover(const std::string& folder) {
  folder_ = folder;
  try {
    // A record never put in place: its run had changed nothing.
    if (files_.exists(at(kRecordDraft))) files_.remove(at(kRecordDraft));
    if (files_.exists(at(kRedoRecord))) {
      record_ = Record::redo;
      load(files_.read(at(kRedoRecord)));
      removeAsides();
      files_.remove(at(kRedoRecord));
    } else if (files_.exists(at(kUndoRecord))) {
      record_ = Record::undo;
      load(files_.read(at(kUndoRecord)));
      undo();
    }
  } catch (...) {
    clear();
    throw;
  }
  clear();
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
// set aside, and which new files it had made or given their names.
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
  for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
    // The run's own name has no space; a name the folder held might.
    const std::string& line = lines[n];
    const std::size_t kindEnd = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (kindEnd == std::string::npos || last <= kindEnd + 1 || last + 1 == line.size()) throw invalid();
    const std::string kind = line.substr(0, kindEnd);
    std::string name = line.substr(kindEnd + 1, last - kindEnd - 1);
    std::string own = line.substr(last + 1);
    if (kind == "aside" || kind == "replace")
      moved_.push_back({{}, std::move(name), std::move(own), kind == "replace"});
    else if (kind == "new")
      fresh_.push_back({{}, std::move(name), std::move(own)});
    else
      throw invalid();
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
}

bool PatchJournal::madeRoomFor(const fw::FileException& failure) const {
  return std::any_of(moved_.begin(), moved_.end(),
                     [&](const Moved& m) { return m.forNew && at(m.aside) == failure.fileName(); });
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
    if (it->done) attempt([&] { files_.rename(at(it->aside), at(it->name)); });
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
}

void PatchJournal::clear() {
  moved_.clear();
  fresh_.clear();
  nextName_ = 0;
  record_ = Record::none;
}

}  // namespace brelto
