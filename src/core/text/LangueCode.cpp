/*
 * Maps language codes to service codes, to display names and from the device's language setting.
 * The three mappings share one table lookup and differ in what a miss means: the code itself, an
 * error with an empty name, or a further choice by country. The tables hold views of string
 * constants, so the views they give stay valid.
 */
#include "core/text/LangueCode.h"

#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/sdk/ThirdSDK.h"

#include <map>

namespace pumvale {

namespace {

using Code = LangueCode;
using Table = std::map<std::string_view, std::string_view>;

// A miss gives `fallback`, which is empty unless the caller passes one, so callers can test the
// result with `empty()`.
std::string_view Lookup(const Table& table, std::string_view key, std::string_view fallback = {}) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

// A country that can't be read counts as not Malaysia, so a failing SDK call leads to English
// instead of stopping the start.
bool IsInMalaysia() {
    try {
        return ThirdSDK::inst().GetCurCountryCode() == "MY";
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string LangueCode::Code2Iso(std::string_view code) {
    // Codes outside this table come back unchanged: "pt" gives "pt_BR", while "en_US" and "fr"
    // stay as they are.
    static const Table WITH_COUNTRY{{pt, "pt_BR"}, {es, "es_ES"}, {ja, "ja_JP"}, {ko, "ko_KR"}};
    return std::string(Lookup(WITH_COUNTRY, code, code));
}

std::string_view LangueDef::GetLangueName(std::string_view langueCode) {
    // clang-format off
    static const Table NAMES{
        {Code::en_US, "English"}, {Code::zh_CN, "简体中文"}, {Code::zh_TW, "繁體中文"}, {Code::pt, "Português"},
        {Code::ru, "русский язык"}, {Code::ja, "日本語"}, {Code::es, "Español"}, {Code::ko, "한국어"},
        {Code::id, "Indonesia"}, {Code::de, "Deutsche"}, {Code::ms, "Melayu"}, {Code::th, "ไทย"},
        {Code::vi, "Tiếng việt"}, {Code::ar, "العربية"}, {Code::it, "Italiano"}, {Code::fr, "Le français"},
        {Code::tr, "Türk dili"}, {Code::uk, "Українська"}, {Code::pl, "Polski"}, {Code::nl, "Nederlands"},
    };
    // clang-format on
    const std::string_view name = Lookup(NAMES, langueCode);
    if (name.empty()) engine::Log::Error("@LangueDefine un handle langue name: {}", langueCode);
    return name;
}

std::string_view LangueTool::GetSystemDefaultLangue() {
    // Keys are matched whole. Plain "zh" gives Traditional Chinese; Simplified needs "zh-Hans".
    static const Table BY_SYSTEM_LANGUAGE{
        {"zh", Code::zh_TW}, {"zh-Hant", Code::zh_TW}, {"zh-Hans", Code::zh_CN}, {"fr", Code::fr}, {"de", Code::de},
        {"id", Code::id},    {"ja", Code::ja},         {"ko", Code::ko},         {"pt", Code::pt}, {"ru", Code::ru},
        {"es", Code::es},    {"th", Code::th},         {"tr", Code::tr},         {"vi", Code::vi},
    };
    const std::string_view code = Lookup(BY_SYSTEM_LANGUAGE, platform::services().device->language());
    if (!code.empty()) return code;
    // Malay has no row in the table above, so it is chosen by country, and just for devices whose
    // language found no match.
    return IsInMalaysia() ? Code::ms : Code::en_US;
}

} // namespace pumvale
