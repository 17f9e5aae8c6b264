#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The settings store, which holds all saved state: integers, floats and strings by key. A key read as the wrong type is absent, and
/// the log says so once for each key.
///
/// It is a map in memory. Changes reach the disk together, between frames, so the file always holds the state at the end of some frame.
/// Until it is opened it lives in memory alone.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::optional<Value> Get(std::string_view key);
    /// Whether anything at all is stored there.
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, Value value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Asks for the changes to be written at the end of this frame instead of within half a second.
    static void Save();
    /// Marks a key that changes all the time: changing alone, it is written only every five seconds.
    static void SaveLazily(std::string_view key);

    /// Throws when another process has the file open.
    static void Open(const std::filesystem::path& file);
    /// The frame loop's: writes the changes if they are due.
    static void EndFrame();
    static void Commit();
    static void Close();
};

} // namespace engine
