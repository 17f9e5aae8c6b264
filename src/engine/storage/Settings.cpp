#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

/// A frame under half a second, since the write itself waits for the end of a frame.
constexpr double SAVE_DELAY = 0.45;
constexpr double LAZY_SAVE_DELAY = 5;
constexpr double NEVER = std::numeric_limits<double>::infinity();

SaveFile::Values values;
SaveFile::Keys changedKeys;
SaveFile::Keys lazyKeys;
/// Those read as a type that they do not hold, which is said once for each.
SaveFile::Keys mistypedKeys;
double saveTime = NEVER;
std::unique_ptr<SaveFile> saveFile;

void MarkChanged(std::string_view key) {
    if (!changedKeys.contains(key)) changedKeys.emplace(key);
    saveTime = std::min(saveTime, Time::real() + (lazyKeys.contains(key) ? LAZY_SAVE_DELAY : SAVE_DELAY));
}

template <class T>
constexpr std::string_view TYPE_NAME = std::is_same_v<T, int>     ? "an integer"
                                       : std::is_same_v<T, float> ? "a fraction"
                                                                  : "a text";

template <class T>
const T* Stored(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value && !mistypedKeys.contains(key)) {
        mistypedKeys.emplace(key);
        Log::Warning("@Settings {} is read as {} but holds {}, so it reads as absent", key, TYPE_NAME<T>,
                     std::visit([](const auto& held) { return TYPE_NAME<std::decay_t<decltype(held)>>; }, found->second));
    }
    return value;
}

} // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Stored<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = Stored<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Stored<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Settings::Value> Settings::Get(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::HasKey(std::string_view key) {
    return values.contains(key);
}

void Settings::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end())
        values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    MarkChanged(key);
}

void Settings::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    MarkChanged(key);
    values.erase(found);
}

void Settings::DeleteAll() {
    for (const auto& [key, value] : values) MarkChanged(key);
    values.clear();
}

void Settings::Save() {
    saveTime = 0;
}

void Settings::SaveLazily(std::string_view key) {
    lazyKeys.emplace(key);
}

void Settings::Open(const std::filesystem::path& file) {
    Close();
    saveFile = std::make_unique<SaveFile>(file, values);
}

void Settings::EndFrame() {
    if (Time::real() >= saveTime) Commit();
}

void Settings::Commit() {
    const bool failed = saveFile && !changedKeys.empty() && !saveFile->Write(values, changedKeys);
    // What could not be written is tried again later, in case the disk has room by then.
    saveTime = failed ? Time::real() + LAZY_SAVE_DELAY : NEVER;
    if (!failed) changedKeys.clear();
}

void Settings::Close() {
    // Even with nothing left to write: a save that was taken away since the last write is saved anew.
    if (saveFile) saveFile->Write(values, changedKeys);
    saveFile.reset();
    values.clear();
    changedKeys.clear();
    mistypedKeys.clear();
}

} // namespace engine
