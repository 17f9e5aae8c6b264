#pragma once

#include "engine/storage/Settings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// The SQLite file behind the settings store. Opening it never loses data: a file that fails SQLite's own check, cannot be
/// written although its folder can, or has gone while a copy is kept, is moved aside with its journal, and the copy kept at
/// the last good start takes its place (or the one before, should that fail too). Only a file that passed the check is copied.
class SaveFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Fills `values` from the file. Throws only when another process has it open.
    SaveFile(std::filesystem::path file, Values& values);
    ~SaveFile();

    /// Writes these keys in one transaction, deleting those that `values` lacks. The first failure is logged, and none after it.
    bool Write(const Values& values, const Keys& keys);

    /// What a file holds, read as it is, without recovery or locks. Throws when SQLite cannot read it.
    static Values Peek(const std::filesystem::path& file);
    /// SQLite's own check of a file, read as it is: "ok", or the first thing wrong with it.
    static std::string Verdict(const std::filesystem::path& file);

private:
    class Lock;
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    Values Open();
    /// Throws `Damage` for a file that is not to be trusted, and leaves it as it was.
    Values OpenChecked();
    /// After a failure, as the disk may have room again or take writes. Tells whether it worked.
    bool Reconnect();
    Values Recover(const std::string& problem);
    /// Moves what there is of the file and its journal to the next free `.damaged` name, and returns where they went.
    std::vector<std::string> SetAside();
    void KeepCopy();
    void ReportOnce(std::string_view problem);
    std::filesystem::path Sibling(std::string_view suffix) const;
    std::filesystem::path Folder() const;

    std::filesystem::path _file;
    std::unique_ptr<Lock> _lock;
    Connection _database;
    bool _reported = false;
};

} // namespace engine
