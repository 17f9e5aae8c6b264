/*
 * Gives packages one way to list and read their files, whether these lie in a folder on disk or in
 * a map in memory. Both kinds use paths relative to the package and list them in sorted order, so
 * a package is read in the same order each time. The two static functions are the only way to make
 * either kind, as the classes are local to this source.
 */
#include "engine/ui/package/FileSource.h"

#include "engine/base/DataError.h"
#include "engine/base/Resources.h"

#include <algorithm>

namespace engine::ui {

namespace {

class FolderFiles final : public FileSource {
public:
    explicit FolderFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::vector<std::string> paths() const override {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder))
            if (entry.is_regular_file()) found.push_back(entry.path().lexically_relative(_folder).generic_string());
        // Directory iteration has no defined order. Sorting keeps the order of reading, and so
        // which of two clashing files is reported, the same on every machine.
        std::ranges::sort(found);
        return found;
    }

    std::string Read(const std::string& path, std::size_t limit) const override { return ReadFile(_folder / path, limit); }

    std::string DisplayName(const std::string& path) const override { return Resources::DisplayName(_folder / path); }

    std::shared_ptr<const FileSource> Sibling(const std::string& name) const override {
        // Only the last part of the name counts: for the folder "UI/Game", both "Common" and
        // "x/Common" lead to "UI/Common".
        const std::filesystem::path folder = _folder.parent_path() / std::filesystem::path(name).filename();
        return std::filesystem::is_directory(folder) ? Folder(folder) : nullptr;
    }

private:
    std::filesystem::path _folder;
};

// Does not override Sibling, so a package held in memory can use only packages that have been
// added before it.
class MemoryFiles final : public FileSource {
public:
    MemoryFiles(std::string name, std::map<std::string, std::string> files) : _name(std::move(name)), _files(std::move(files)) {}

    std::vector<std::string> paths() const override {
        std::vector<std::string> found;
        found.reserve(_files.size());
        for (const auto& [path, bytes] : _files) found.push_back(path);
        return found;
    }

    std::string Read(const std::string& path, std::size_t limit) const override {
        const auto found = _files.find(path);
        if (found == _files.end()) throw DataError(DisplayName(path) + ": there is no such file");
        // With the default limit of npos, substr gives the whole file.
        return found->second.substr(0, limit);
    }

    std::string DisplayName(const std::string& path) const override { return _name + "/" + path; }

private:
    std::string _name;
    std::map<std::string, std::string> _files;
};

} // namespace

std::shared_ptr<const FileSource> FileSource::Folder(std::filesystem::path folder) {
    if (!std::filesystem::is_directory(folder)) throw DataError(Resources::DisplayName(folder) + ": there is no such UI package");
    return std::make_shared<FolderFiles>(std::move(folder));
}

std::shared_ptr<const FileSource> FileSource::Memory(std::string name, std::map<std::string, std::string> files) {
    return std::make_shared<MemoryFiles>(std::move(name), std::move(files));
}

} // namespace engine::ui
