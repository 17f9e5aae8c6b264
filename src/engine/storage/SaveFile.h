#pragma once

#include "engine/storage/Settings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace engine {

/// The SQLite file behind the settings store. Opening it never loses data: a file that cannot be read is moved aside,
/// and the copy kept at the last good start takes its place.
class SaveFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Fills `values` from the file. Throws only when another process has it open.
    SaveFile(std::filesystem::path file, Values& values);
    ~SaveFile();

    /// Writes these keys in one transaction, deleting those that `values` lacks. The first failure is logged, and none after it.
    bool Write(const Values& values, const Keys& keys);

private:
    class Lock;
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    Values OpenAndRead();
    /// After a failure, as the disk may have room again or take writes. Tells whether it worked.
    bool Reconnect();
    Values Recover();
    void KeepCopy();
    void ReportOnce(std::string_view problem);
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path _file;
    std::unique_ptr<Lock> _lock;
    Connection _database;
    bool _reported = false;
};

} // namespace engine
