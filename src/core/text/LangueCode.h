#pragma once

#include <string>
#include <string_view>

namespace pumvale {

/// The codes by which language files are named.
struct LangueCode {
    static constexpr std::string_view default_ = "default";
    static constexpr std::string_view en_US = "en_US", zh_CN = "zh_CN", zh_TW = "zh_TW";
    static constexpr std::string_view pt = "pt", ru = "ru", ja = "ja", es = "es", ko = "ko", id = "id", de = "de", ms = "ms", th = "th";
    static constexpr std::string_view vi = "vi", ar = "ar", it = "it", fr = "fr", tr = "tr", uk = "uk", pl = "pl", nl = "nl";

    /// Adds the country for the languages whose services expect one.
    static std::string Code2Iso(std::string_view code);
};

/// What each language calls itself.
struct LangueDef {
    /// Logs an error and gives the empty text for an unknown code.
    static std::string_view GetLangueName(std::string_view langueCode);
};

/// Picks the language for this device.
struct LangueTool {
    static std::string_view GetSystemDefaultLangue();
};

} // namespace pumvale
