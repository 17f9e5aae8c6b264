#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

/// The files of one package, by their paths inside it.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// Throws `DataError` when there is no such folder.
    static std::shared_ptr<const FileSource> Folder(std::filesystem::path folder);
    /// `name` stands before their paths in messages.
    static std::shared_ptr<const FileSource> Memory(std::string name, std::map<std::string, std::string> files);

    virtual std::vector<std::string> paths() const = 0;
    /// At most `limit` bytes from the start. Throws `DataError` when the file cannot be read.
    virtual std::string Read(const std::string& path, std::size_t limit = std::string::npos) const = 0;
    /// How messages name the file.
    virtual std::string DisplayName(const std::string& path) const = 0;
    /// The files of another package that lies beside this one, if there is such a thing.
    virtual std::shared_ptr<const FileSource> Sibling(const std::string& /*name*/) const { return nullptr; }
};

} // namespace engine::ui
