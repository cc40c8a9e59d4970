#pragma once
// What one patch run changed in the module folder, kept so that any failure
// can put the folder back exactly as it was.
//
// Nothing the run replaces is deleted until everything new is in place:
// files to be removed or overwritten are first moved aside under free names
// in the same folder, and new files are written under free temporary names
// and renamed to their final names only once all of them are complete.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "brelto/framework.h"

namespace brelto {

class PatchJournal {
 public:
  explicit PatchJournal(fw::FileSystem& files) : files_(files) {}
  PatchJournal(const PatchJournal&) = delete;
  PatchJournal& operator=(const PatchJournal&) = delete;

  // Takes the file out of the way, failing wherever deleting it would. This
  // and createFor also fail (FileException) when no free name is found: a
  // name that cannot be checked, or too many taken.
  void setAside(const std::string& path);
  // A new, empty file under a free name in the folder of `finalPath`, for
  // that file's new content; installNew moves it to its final name, rollback
  // removes it.
  std::unique_ptr<fw::File> createFor(const std::string& finalPath);
  // Renames every new file to its final name, in the order they were made.
  void installNew();
  // Deletes everything set aside, all or nothing. After it the run's
  // changes are final and the journal is empty.
  void discardSetAside();
  // Puts the folder back: new files removed, files set aside restored.
  // Goes on past any step that fails.
  void rollback() noexcept;

 private:
  struct Moved {
    std::string original;
    std::string aside;
  };
  struct Fresh {
    std::string temporary;
    std::string final;
    bool installed = false;
  };

  std::string freeName(const std::string& path, std::string_view tag);
  void clear();

  fw::FileSystem& files_;
  std::vector<Moved> setAside_;
  std::vector<Fresh> fresh_;
  std::set<std::string> taken_;
};

}  // namespace brelto
