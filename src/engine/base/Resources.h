#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// The files under the assets folder, by path without extension: "bundle/handBtnData" is assets/bundle/handBtnData.json.
///
/// A resource type says where it lives and how it is made, throwing `DataError` for a malformed file:
///
///     static constexpr std::string_view EXTENSIONS[] = {".ogg"};
///     static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
class Resources {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& root();

    /// Loads the resource the first time and shares it after that. Null when there is no such file.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const Maker make = [](const std::filesystem::path& file) -> std::shared_ptr<void> { return T::FromFile(file); };
        return std::static_pointer_cast<T>(Load(typeid(T), path, T::EXTENSIONS, make));
    }

    /// As `Load`, but a missing file is a `DataError`.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        std::shared_ptr<T> resource = Load<T>(path);
        if (!resource) ThrowMissing(path, T::EXTENSIONS[0]);
        return resource;
    }

    /// Lets go of the resources that nobody else holds.
    static void UnloadUnused();
    static void UnloadAll();

    /// How messages name a file: by its path from the assets folder, if it lies there.
    static std::string DisplayName(const std::filesystem::path& file);

private:
    using Maker = std::shared_ptr<void> (*)(const std::filesystem::path&);

    static std::shared_ptr<void> Load(std::type_index type, std::string_view path, std::span<const std::string_view> extensions,
                                      Maker make);
    [[noreturn]] static void ThrowMissing(std::string_view path, std::string_view extension);
};

/// The bytes of a file, or at most `limit` of them from the start. Throws `DataError` when it cannot be read.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = std::string::npos);

/// A text file as a resource.
struct TextAsset {
    static constexpr std::string_view EXTENSIONS[] = {".json", ".xml", ".txt"};
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);

    /// The file, for messages.
    std::string name;
    std::string text;
};

} // namespace engine
