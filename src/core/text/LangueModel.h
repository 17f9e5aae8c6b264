#pragma once

#include "core/text/LangueCode.h"
#include "engine/base/Delegate.h"

#include <map>

namespace pumvale {

/// The current language and its dictionary, from source text to translation.
class LangueModel {
public:
    static LangueModel& inst();

    std::string langueCode{LangueCode::zh_CN};
    std::string isoCode{LangueCode::zh_CN};

    /// Takes the device's language and loads it. Throws a `DataError` for a file that is not XML.
    void Init(const engine::Action& onInitComplete = {});
    void LoadLangue();
    /// Remembers the choice; it loads nothing.
    void ChangeLangue(std::string_view code);

    /// The text itself when there is no translation.
    std::string TransCodeText(std::string_view original) const;
    std::string TransTemplateText(std::string_view original) const;

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    LangueModel() = default;
    static std::string Translate(const Dictionary& dictionary, std::string_view original);

    Dictionary _dicCodeText;
    Dictionary _dicTemplateText;
};

/// Chooses the UI's font for the language.
struct CustomFontConfig {
    static constexpr std::string_view FONT_SUPPORT = "th";
    static constexpr std::string_view FONT_DEF = "impact";

    static void ValidateFontByLangCode();
};

} // namespace pumvale
