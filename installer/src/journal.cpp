#include "brelto/journal.h"

namespace brelto {

// Neither tag ends in ".dll", so no name made here can be one that the run
// deletes or writes.
std::string PatchJournal::freeName(const std::string& path, std::string_view tag) {
  const std::string base = path + "." + std::string(tag);
  std::string name = base;
  for (int n = 1; taken_.count(name) != 0 || files_.exists(name); ++n) name = base + std::to_string(n);
  taken_.insert(name);
  return name;
}

void PatchJournal::setAside(const std::string& path) {
  // Recorded first, so that nothing moved can go unrecorded.
  setAside_.push_back({path, freeName(path, "brelto-old")});
  try {
    files_.moveAside(path, setAside_.back().aside);
  } catch (...) {
    setAside_.pop_back();
    throw;
  }
}

std::unique_ptr<fw::File> PatchJournal::createFor(const std::string& finalPath) {
  fresh_.push_back({freeName(finalPath, "brelto-new"), finalPath});
  try {
    return files_.create(fresh_.back().temporary, fw::Creation::newOnly);
  } catch (...) {
    fresh_.pop_back();  // nothing was made under the name
    throw;
  }
}

void PatchJournal::installNew() {
  for (Fresh& file : fresh_) {
    if (file.installed) continue;
    files_.rename(file.temporary, file.final);
    file.installed = true;
  }
}

void PatchJournal::discardSetAside() {
  std::vector<std::string> paths;
  paths.reserve(setAside_.size());
  for (const Moved& moved : setAside_) paths.push_back(moved.aside);
  files_.removeAll(paths);
  clear();
}

void PatchJournal::rollback() noexcept {
  // New files first: a module written under its own English name must be
  // gone before the original comes back.
  for (auto it = fresh_.rbegin(); it != fresh_.rend(); ++it) {
    try {
      files_.remove(it->installed ? it->final : it->temporary);
    } catch (...) {
    }
  }
  for (auto it = setAside_.rbegin(); it != setAside_.rend(); ++it) {
    try {
      files_.rename(it->aside, it->original);
    } catch (...) {
    }
  }
  clear();
}

void PatchJournal::clear() {
  setAside_.clear();
  fresh_.clear();
  taken_.clear();
}

}  // namespace brelto
