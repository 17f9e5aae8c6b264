/*
 * Loads the translations of the current language and answers lookups from source text to
 * translation. `Init` settles the language first, because the service code, the font and the file
 * names are derived from it, and reports completion after loading. Lookups never fail: a text
 * without an entry is returned as it came.
 */
#include "core/text/LangueModel.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/package/Strings.h"
#include "engine/ui/text/Fonts.h"

namespace pumvale {

namespace {

constexpr std::string_view LANGUE_CODE_KEY = "langue_code";

/// `kind` is "code" or "ui".
std::shared_ptr<engine::TextAsset> LoadFile(std::string_view code, std::string_view kind) {
    // The code and kind form the resource name: "th" and "ui" give "Langue/th_ui".
    auto file = engine::Resources::Load<engine::TextAsset>(fmt::format("Langue/{}_{}", code, kind));
    if (!file) engine::Log::Warning("un find langue {} text @{}", kind, code);
    return file;
}

} // namespace

LangueModel& LangueModel::inst() {
    static LangueModel model;
    return model;
}

void LangueModel::Init(const engine::Action& onInitComplete) {
    langueCode = LangueTool::GetSystemDefaultLangue();
    isoCode = LangueCode::Code2Iso(langueCode);
    // Reads `langueCode` back through the singleton, so it must follow the assignment above.
    CustomFontConfig::ValidateFontByLangCode();
    LoadLangue();
    onInitComplete();
}

void LangueModel::LoadLangue() {
    // The two files are independent. If one is missing, the texts loaded for its kind before stay
    // in use and the other is still read.
    if (const auto file = LoadFile(langueCode, "code")) _dicCodeText = engine::ui::Strings::Parse(file->text, file->name, "original");
    if (const auto file = LoadFile(langueCode, "ui")) engine::ui::Strings::Load(file->text, file->name);
}

void LangueModel::ChangeLangue(std::string_view code) {
    // Choosing the current language again writes no setting.
    if (code == langueCode) return;
    langueCode = code;
    engine::Settings::SetString(LANGUE_CODE_KEY, code);
}

std::string LangueModel::TransCodeText(std::string_view original) const {
    return Translate(_dicCodeText, original);
}

std::string LangueModel::TransTemplateText(std::string_view original) const {
    return Translate(_dicTemplateText, original);
}

std::string LangueModel::Translate(const Dictionary& dictionary, std::string_view original) {
    // The dictionary's transparent comparison lets a view be searched for without building a
    // string.
    const auto found = dictionary.find(original);
    return found == dictionary.end() ? std::string(original) : found->second;
}

void CustomFontConfig::ValidateFontByLangCode() {
    engine::ui::Fonts::SetDefault(LangueModel::inst().langueCode == LangueCode::th ? FONT_SUPPORT : FONT_DEF);
}

} // namespace pumvale
