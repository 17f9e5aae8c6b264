#include "engine/ui/text/Fonts.h"

#include "engine/base/DataError.h"
#include "engine/ui/text/Font.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace engine::ui {

namespace {

/// Asks fontconfig, which first reads the caches of every installed font.
std::filesystem::path Search(const char* pattern) {
    std::filesystem::path found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    FcFini();
    return found;
}

/// Where Debian puts a font. Fontconfig reads every path below its system root, if one is set, and so does this.
std::filesystem::path UsualPlace(const char* file) {
    const char* root = std::getenv("FONTCONFIG_SYSROOT");
    return root && *root ? std::filesystem::path(root) / std::filesystem::path(file).relative_path() : file;
}

/// A font that is looked for, first where Debian puts it, when it is first asked for. Fontconfig offers the nearest font it has in
/// place of one that is not installed, so only a machine with no fonts at all lacks one.
struct InstalledFont {
    const char* usualFile;
    const char* pattern;
    float thickening = 0;
    bool isSought = false;
    std::unique_ptr<Font> font{};

    Font* Open() {
        if (!std::exchange(isSought, true)) {
            const std::filesystem::path usual = UsualPlace(usualFile);
            const std::filesystem::path file = std::filesystem::exists(usual) ? usual : Search(pattern);
            if (!file.empty()) font = std::make_unique<Font>(file, thickening);
        }
        return font.get();
    }

    bool Has(char32_t character) { return Open() && font->Has(character); }
};

InstalledFont heavy{"/usr/share/fonts/opentype/mplus/Mplus1-Black.otf", "M PLUS 1:black"};
InstalledFont cyrillic{"/usr/share/fonts/truetype/lato/Lato-Black.ttf", "Lato:black"};
InstalledFont thai{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "Noto Sans Thai:bold", 0.012f};
InstalledFont eastAsian{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei", 0.042f};
InstalledFont emoji{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Noto Color Emoji"};

std::string chosenName = "impact";
std::array<InstalledFont*, 5> order{&heavy, &cyrillic, &thai, &eastAsian, &emoji};

constexpr char32_t JOINER = 0x200D;
constexpr char32_t EMOJI_SELECTOR = 0xFE0F;

bool IsHan(char32_t character) {
    return character >= 0x3400 && character <= 0x9FFF;
}

/// Marks, joiners and selectors must be shaped with the character before them.
bool Clings(char32_t character) {
    return (character >= 0x0300 && character <= 0x036F) || (character >= 0x200B && character <= JOINER) || character == EMOJI_SELECTOR;
}

Font* FirstWith(char32_t character) {
    const auto found = std::ranges::find_if(order, [character](InstalledFont* font) { return font->Has(character); });
    return found != order.end() ? (*found)->Open() : heavy.Open();
}

} // namespace

void Fonts::SetDefault(std::string_view name) {
    if (name == "impact")
        order = {&heavy, &cyrillic, &thai, &eastAsian, &emoji};
    else if (name == "th")
        order = {&thai, &heavy, &cyrillic, &eastAsian, &emoji};
    else
        throw std::invalid_argument("there is no font named \"" + std::string(name) + "\"");
    chosenName = name;
}

const std::string& Fonts::defaultName() {
    return chosenName;
}

void Fonts::Require() {
    if (!heavy.Open())
        throw DataError(
            fmt::format("no text can be set: no font is installed, not even one in place of \"{}\" ({})", heavy.pattern, heavy.usualFile));
}

std::vector<Font*> Fonts::Choose(std::u32string_view text) {
    if (!heavy.Open()) return std::vector<Font*>(text.size(), nullptr);
    // The heavy face has only the Han characters of Japanese. Two weights in one sentence look wrong, so it sets all or none.
    const bool isChinese = std::ranges::any_of(text, [](char32_t character) { return IsHan(character) && !heavy.Has(character); });

    std::vector<Font*> fonts;
    fonts.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i];
        const bool wantsColor = i + 1 < text.size() && text[i + 1] == EMOJI_SELECTOR;
        if (i > 0 && (Clings(character) || text[i - 1] == JOINER))
            fonts.push_back(fonts.back());
        else if (character < U' ' || Clings(character))
            fonts.push_back(heavy.Open());
        else if (wantsColor && emoji.Has(character))
            fonts.push_back(emoji.Open());
        else if (isChinese && IsHan(character) && eastAsian.Has(character))
            fonts.push_back(eastAsian.Open());
        else
            fonts.push_back(FirstWith(character));
    }
    return fonts;
}

} // namespace engine::ui
