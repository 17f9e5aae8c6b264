#pragma once

#include "engine/storage/SaveConnection.h"
#include "engine/storage/Settings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SaveLock;

/// The SQLite file behind the settings store. Opening it never loses data: a file that fails SQLite's own check, cannot be
/// written although its folder can, holds another program's tables, is not a file at all, or has gone while a copy is kept, is
/// moved aside with its journal, and the copy kept at the last good start takes its place (or the one before, should that fail
/// too). Only a file that passed the check is copied.
///
/// A save that cannot be opened at the start is never written over by what was played without it: when it can be opened again,
/// it is opened as at a start, and written only if it still holds what play went on from.
///
/// Around each write it makes sure that the save and its log at their paths are still the files it has open, touched or not, and that
/// it holds the lock. A log that has gone is folded in at once, and so is one that a start would no longer find, as when the save was
/// moved and a link left in its place; a log that another program wrote is never folded in, but set aside; a save deleted, replaced or
/// written by another program is dealt with as at a start, except that all that play holds is saved there anew; only a save of another game
/// is left as it is.
class SaveFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Fills `values` from the file or, when it cannot be opened, from what of it or its copies can be read. Throws only when
    /// another process has it open.
    SaveFile(std::filesystem::path file, Values& values);
    ~SaveFile();

    /// Writes these keys in one transaction, deleting those that `values` lacks: all of `values`, should the save have been taken
    /// away. The first failure is logged as an error, and none after it until a write works again.
    bool Write(const Values& values, const Keys& keys);

    /// What a file holds, read as it is, without recovery or locks. Throws when SQLite cannot read it, or it is not a file.
    static Values Peek(const std::filesystem::path& file);
    /// SQLite's own check of a file, read as it is: "ok", or the first thing wrong with it.
    static std::string Verdict(const std::filesystem::path& file);

private:
    Values Open();
    /// Throws `Damage` for a file that is not to be trusted, and leaves it as it was.
    Values OpenChecked();
    /// What play goes on from when the file cannot be opened: the first of the file and its copies that passes the checks as it is.
    Values ReadAsItIs();
    /// Deals with whatever happened to the save since it was last written, and tells whether it can be written now.
    bool IsWritable();
    /// Writes these keys, or all of `values` when the save holds nothing of play, in one transaction. Tells whether it worked.
    bool Commit(const Values& values, const Keys& keys);
    /// After a failure, as the disk may have room again or take writes. Tells whether it worked.
    bool Reconnect();
    /// Closes the file that was taken away without writing into what took its place.
    void LetGo(Standing standing);
    /// Folds the log that was taken from beside the save into it, and sets aside whatever took its place. Tells whether it worked.
    bool FoldTakenLog();
    /// Closes the file without folding in its log, which another program wrote, sets the log aside, and opens the file again to write
    /// all of play into it. Tells whether it worked.
    bool DropRewrittenLog();
    /// Folds the log into the file, and opens the file again, so that its log lies where a start looks for it. Tells whether it worked.
    bool FollowMovedSave();
    /// Closes the connection without removing anything by its name; `fold` lets SQLite fold the log into the save first.
    void Disconnect(bool fold);
    /// Sets aside whatever stands in the place of the log, and tells where it went: nothing when it could not, which is reported.
    std::optional<std::vector<std::string>> SetLogAside();
    /// Deals with what now stands at the path of a save that was taken away, and returns what it holds.
    Values TakeBack();
    void LeaveAlone();
    /// Takes the lock again if it has gone, and its folder with it. Tells whether it is held.
    bool HoldLock();
    /// Why the file or a journal is not to be opened at all, if it is not.
    std::optional<std::string> NotAFileProblem() const;
    Values Recover(const std::string& problem);
    /// Moves what there is of the journals, and of the file unless told not to, to the next free `.damaged` name, and returns where they
    /// went.
    std::vector<std::string> SetAside(bool withFile = true);
    /// The next `.damaged` suffix that no part of anything set aside has.
    std::string FreeAsideSuffix() const;
    void KeepCopy();
    /// Copies the save to `fresh`, moving aside what is not a file there, and then in the place of the newer copy, the older moving on.
    void CopyTo(const std::filesystem::path& fresh, const std::vector<std::filesystem::path>& places);
    /// Says the first failure to save since the last success.
    void ReportOnce(std::string_view problem);
    std::filesystem::path Sibling(std::string_view suffix) const;
    std::filesystem::path Folder() const;

    std::filesystem::path _file;
    std::unique_ptr<SaveLock> _lock;
    std::unique_ptr<SaveConnection> _save;
    /// What the file holds as far as this process knows: what play went on from, and what was written since.
    Values _onDisk;
    bool _hasStarted = false;
    /// The file was taken away, and has not been dealt with since.
    bool _isTakenAway = false;
    /// What the file that was taken away held, which a copy of it put in its place holds too.
    std::optional<std::size_t> _takenDigest;
    /// All that play holds is written next, to a save that holds nothing of it or less, and what `_onDisk` holds beyond it is erased.
    bool _writesEverything = false;
    /// Once the file was found to hold another game than the one being played, it is no longer written.
    bool _isLeftAlone = false;
    /// Since the last failure that was reported, until a write works again.
    bool _isFailing = false;
};

} // namespace engine
