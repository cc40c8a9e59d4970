#pragma once
// What one patch run changes in the module folder, kept so that any failure,
// or the program ending at any moment, leaves the folder as it was.
//
// Nothing the run replaces is deleted until everything new is in place:
// files to be removed or overwritten are first moved aside under free names
// in the same folder, and new files are written under free temporary names
// and take their final names only once all of them are complete.
//
// Every name the run will use is chosen before its first change and written
// to a record in the folder, which goes when the run is over. A run that
// finds a record left by one that ended midway finishes that run's work
// first: it puts the folder back, or, where every new file had taken its
// name, completes the patch. The record's name tells which: kUndoRecord
// until the new files all stand in place, kRedoRecord from then on. Each is
// written whole under kRecordDraft and renamed, so it is never found half
// written. Anyone may put a file into the folder, so a record is acted on
// only when a run could have written it: it names files of the module
// tables and of the run's own form, nothing else.
//
// A run holds the folder, through kFolderLock, from before it finishes an
// ended run's work until its own is over, so that no other run reads its
// record or changes the folder meanwhile.

#include <memory>
#include <string>
#include <vector>

#include "brelto/framework.h"

namespace brelto {

// None is longer than the longest module name, so that a module folder
// whose modules fit the system's path limit fits them too.
inline constexpr const char* kUndoRecord = "Brelto.undo";
inline constexpr const char* kRedoRecord = "Brelto.redo";
inline constexpr const char* kRecordDraft = "Brelto.tmp";
inline constexpr const char* kFolderLock = "Brelto.lock";
// A file set aside or written by the run: "Brelto" + three digits + ".tmp".
inline constexpr const char* kRunFilePrefix = "Brelto";
inline constexpr const char* kRunFileSuffix = ".tmp";

class PatchJournal {
 public:
  explicit PatchJournal(fw::FileSystem& files) : files_(files) {}
  PatchJournal(const PatchJournal&) = delete;
  PatchJournal& operator=(const PatchJournal&) = delete;

  // Takes up the module folder (its path, ending in a separator) and first
  // finishes whatever a run that ended there left: true when that was to
  // complete its patch, which leaves the folder patched and let go. Throws
  // FileException when the folder is held by another run, when a record is
  // not one that a run writes, or when its work cannot be finished; the
  // folder is then let go, and a record stays for a later run.
  bool recover(const std::string& folder);

  // The plan, made before anything changes. planAside: the file at `path`
  // is to be taken out of the way; it fails, as deleting it would, when
  // nothing stands there. planNew: a new file is to stand at `path`; what
  // stands there already and is not planned aside is set aside too, and the
  // new file takes its name as the folder spells it. Both fail
  // (FileException) when no free name is found: a name that cannot be
  // checked, or too many taken.
  void planAside(const std::string& path);
  void planNew(const std::string& path);
  // Writes the record of the plan; the changes may begin.
  void begin();

  // The changes, each on a path of the plan, in the run's order.
  void setAside(const std::string& path);
  // Whether planNew found a file at `path` that must be set aside first.
  bool replaces(const std::string& path) const;
  // A new, empty file under its temporary name, for the content of `path`.
  std::unique_ptr<fw::File> createFor(const std::string& path);
  // Gives every new file its final name, in the order they were made.
  void installNew();
  // Deletes everything set aside, all or nothing, and then the record:
  // the run's changes are final, the journal is empty and the folder let
  // go. On failure nothing is deleted, and rollback still puts the folder
  // back; should the deletion have begun past calling off, the patch is
  // complete all the same and the record stays, for the next run to delete
  // what is left.
  void finish();
  // Whether the failure of finish names a file set aside to make room for a
  // new one (by planNew), rather than one planned aside.
  bool madeRoomFor(const fw::FileException& failure) const;

  // Puts the folder back: new files removed, files set aside restored under
  // the names they had, the record removed; then lets the folder go. Goes on
  // past any step that fails, and then keeps the record, so that a later
  // run finishes the job.
  void rollback() noexcept;

 private:
  struct Moved {
    std::string path;  // as planned
    std::string name;  // the file's name as the folder spelt it
    std::string aside;
    bool forNew = false;
    bool done = false;
  };
  struct Fresh {
    std::string path;  // as planned
    std::string name;  // the name it takes
    std::string temporary;
    bool made = false;
    bool installed = false;
  };
  enum class Record { none, undo, redo };

  std::string freeName();
  std::string at(const std::string& name) const { return folder_ + name; }
  std::string text() const;
  void load(const std::string& record);
  void removeAsides();
  void restore(const Moved& moved);
  void undo();
  void clear();
  void release();

  fw::FileSystem& files_;
  std::string folder_;
  std::vector<Moved> moved_;
  std::vector<Fresh> fresh_;
  int nextName_ = 0;
  Record record_ = Record::none;
  std::unique_ptr<fw::Lock> hold_;
};

}  // namespace brelto
