#pragma once

#include "engine/storage/Settings.h"
#include "foundation/storage/QuonJsonHelper.h"

#include <optional>

namespace pumvale {

/// Records (anything with a `Describe`) and lists as JSON text in the settings store. An entry that is missing or empty reads as
/// nothing. So does one that cannot be read: it is moved to its key with "_unreadable" appended, and a warning is logged.
class PrefsJsonUtil {
public:
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        return Read(key, [key](std::string_view text) { return engine::FromJsonText<T>(text, key, engine::UnknownFields::Ignore); });
    }

    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        engine::Settings::SetString(key, engine::ToJson(value).Dump());
    }

    template <class T>
    static std::optional<std::vector<T>> GetList(std::string_view key) {
        return Read(key, QuonJsonHelper::FromJson<T>);
    }

    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& value) {
        engine::Settings::SetString(key, QuonJsonHelper::ToJson(value));
    }

private:
    template <class Parser>
    static auto Read(std::string_view key, Parser parse) -> std::optional<decltype(parse(key))> {
        const std::string text = engine::Settings::GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            return parse(text);
        } catch (const engine::DataError& error) {
            SetAside(key, text, error.what());
            return std::nullopt;
        }
    }

    static void SetAside(std::string_view key, std::string_view text, std::string_view problem);
};

} // namespace pumvale
