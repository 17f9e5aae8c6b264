/*
 * Finds resources by type and path, makes them from the first matching file and keeps them shared
 * in `loaded`. The map's own pointer keeps a resource alive until `UnloadUnused`, `UnloadAll` or
 * `SetRoot` drops it; other holders keep theirs. Nothing here locks, so calls must not overlap
 * between threads.
 */
#include "engine/base/Resources.h"

#include "engine/base/DataError.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace engine {
namespace {

using Key = std::pair<std::type_index, std::string>;

std::filesystem::path rootFolder = "assets";
// The type is part of the key: one path loaded as two types gives two entries.
std::map<Key, std::shared_ptr<void>> loaded;

} // namespace

void Resources::SetRoot(std::filesystem::path folder) {
    rootFolder = std::move(folder);
    // Keys do not contain the root, so old entries would answer for files in the new folder.
    UnloadAll();
}

const std::filesystem::path& Resources::root() {
    return rootFolder;
}

std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view path, std::span<const std::string_view> extensions,
                                      Maker make) {
    Key key(type, path);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    // Order counts: the first extension that has a file wins.
    for (const std::string_view extension : extensions) {
        const std::filesystem::path file = rootFolder / fmt::format("{}{}", path, extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        // Made before it is stored, so a maker that throws leaves no entry and the next call tries
        // again. Missing files are not remembered either.
        std::shared_ptr<void> resource = make(file);
        return loaded[std::move(key)] = std::move(resource);
    }
    return nullptr;
}

void Resources::ThrowMissing(std::string_view path, std::string_view extension) {
    throw DataError(fmt::format("{}{}: the file is missing", path, extension));
}

// A count of 1 means that only the map holds the resource.
void Resources::UnloadUnused() {
    // Letting go of one resource may leave others unused.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::UnloadAll() {
    loaded.clear();
}

std::string Resources::DisplayName(const std::filesystem::path& file) {
    // Compares the paths as text, without touching the disk: under the root "assets",
    // assets/ui/a.json becomes ui/a.json. A path that leads out starts with ".." and is shown
    // whole.
    const std::filesystem::path relative = file.lexically_relative(rootFolder);
    return (relative.empty() || *relative.begin() == ".." ? file : relative).generic_string();
}

std::string ReadFile(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : std::min<std::uintmax_t>(size, limit), '\0');
    // A read that comes up short also fails the stream, so a file that shrank after its size was
    // taken throws instead of returning padding.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw DataError(fmt::format("{}: the file cannot be read", Resources::DisplayName(file)));
    return bytes;
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
    return std::make_shared<TextAsset>(TextAsset{Resources::DisplayName(file), ReadFile(file)});
}

} // namespace engine
