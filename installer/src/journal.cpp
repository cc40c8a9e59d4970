#include "brelto/journal.h"

namespace brelto {

namespace {
// Far more than the names earlier runs could have left behind, and few
// enough that a file layer answering "taken" to every name cannot hold the
// run up.
constexpr int kNameTries = 100;
}  // namespace

// Neither tag ends in ".dll", so no name made here can be one that the run
// deletes or writes. A name whose presence cannot be checked fails the
// search, as does running out of tries.
std::string PatchJournal::freeName(const std::string& path, std::string_view tag) {
  const std::string base = path + "." + std::string(tag);
  for (int n = 0; n < kNameTries; ++n) {
    std::string name = n == 0 ? base : base + std::to_string(n);
    if (taken_.count(name) != 0 || files_.exists(name)) continue;
    taken_.insert(name);
    return name;
  }
  throw fw::FileException(fw::FileException::directoryFull, 0, base);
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
