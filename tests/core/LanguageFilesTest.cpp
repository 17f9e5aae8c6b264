/*
 * Checks each language's files against the texts the game uses. The texts are gathered from the
 * code, the staff data and the UI packages, and ExpectTranslated compares them with the
 * translations both ways, along with placeholders, punctuation and glyphs. The other tests build
 * the real components and measure whether the words fit. The fixture sets the language for each
 * locale first, and all helpers rely on that.
 */
#include "core/text/LangueModel.h"
#include "engine/app/Application.h"
#include "engine/base/Json.h"
#include "engine/base/Resources.h"
#include "engine/ui/Ui.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/package/Strings.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace pumvale {
namespace {

namespace ui = engine::ui;
using Texts = std::set<std::string>;

/// Each stretch of `text` from one of `opens` to the next of `closes`, with both.
std::multiset<std::string> Enclosed(const std::string& text, std::string_view opens, std::string_view closes) {
    // A multiset, so placeholders may change their order in a translation but not their number.
    std::multiset<std::string> found;
    // In "a {x} b" first is 2, the closing brace is at 4, last becomes 5, and "{x}" is kept. The
    // search for the end starts at first + 1, as a quote would otherwise close itself. A stretch
    // that isn't closed runs to the end of the text.
    for (std::size_t first = 0, last = 0; (first = text.find_first_of(opens, last)) != std::string::npos;) {
        last = std::min(text.find_first_of(closes, first + 1), text.size() - 1) + 1;
        found.insert(text.substr(first, last - first));
    }
    return found;
}

std::vector<const ui::Package*> AllPackages() {
    std::vector<const ui::Package*> packages;
    for (const auto& folder : std::filesystem::directory_iterator(engine::Resources::root() / "UI"))
        packages.push_back(&ui::Package::Add("UI/" + folder.path().filename().string()));
    return packages;
}

Texts PackageTexts() {
    Texts texts;
    // A text that several packages share is kept once.
    for (const ui::Package* package : AllPackages()) texts.merge(package->Texts());
    return texts;
}

/// The literals of `GameText`, and the names of the staff.
Texts CodeTexts() {
    Texts texts;
    // The header is read as plain text, so anything between quotes in it counts as a text to
    // translate, even in a comment or an include.
    for (const std::string& literal : Enclosed(engine::ReadFile(PUMVALE_SOURCE_DIR "/src/core/text/GameText.h"), "\"", "\""))
        texts.insert(literal.substr(1, literal.size() - 2));
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::root() / "data/gym")) {
        const engine::Json data = engine::Json::Parse(engine::ReadFile(file.path()), file.path().string());
        // Data files without a name are passed over.
        if (const engine::Json* name = data.Find("npcName")) texts.insert(name->AsString());
    }
    return texts;
}

bool IsChineseOrJapanese(char32_t character) {
    // The kana, then the ideographs. Full-width punctuation lies outside both ranges.
    return (character >= U'\u3040' && character <= U'\u30FF') || (character >= U'\u3400' && character <= U'\u9FFF');
}

/// What a reader of the language would take for a slip of the pen, or nothing.
std::string_view TypographySlip(std::u32string_view text, std::string_view language) {
    const bool isChineseOrJapanese = language.starts_with("zh") || language == "ja";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Zero stands for a missing neighbour at either end, and matches none of the tests below.
        const char32_t before = i > 0 ? text[i - 1] : 0, after = i + 1 < text.size() ? text[i + 1] : 0;
        // The point in "3.5" passes, since neither neighbour is such a character.
        if (isChineseOrJapanese && std::u32string_view(U",.!?:;").find(text[i]) != std::u32string_view::npos &&
            (IsChineseOrJapanese(before) || IsChineseOrJapanese(after)))
            return "a narrow mark beside a Chinese or Japanese character";
        // Turkish puts the sign first: "%50" passes, "50%" doesn't, and neither does "{0}%", whose
        // number comes from a placeholder.
        if (language == "tr" && text[i] == U'%' && ((before >= U'0' && before <= U'9') || before == U'}'))
            return "a percent sign after its number";
    }
    return {};
}

void ExpectTranslated(const Texts& sources, std::string_view kind, std::string_view sourceAttribute) {
    const auto file = engine::Resources::Require<engine::TextAsset>(fmt::format("Langue/{}_{}", LangueModel::inst().langueCode, kind));
    // Each translation strikes its source off this copy, so what remains at the end has none. A
    // source that is listed twice fails too, because the second erase finds nothing.
    Texts missing = sources;
    for (const auto& [source, translation] : ui::Strings::Parse(file->text, file->name, sourceAttribute)) {
        EXPECT_TRUE(missing.erase(source)) << file->name << " translates a text that nothing shows: " << source;
        // Compares what stands in braces and in square brackets, so lost or altered markup fails
        // as well as a lost placeholder.
        EXPECT_EQ(Enclosed(translation, "{[", "}]"), Enclosed(source, "{[", "}]")) << file->name << ": " << translation;

        // Parsed first, so that the marks and glyphs are checked on the characters a player sees
        // and not on the markup.
        const std::u32string characters = ui::RichText::Parse(translation, 1, nullptr).characters;
        EXPECT_THAT(TypographySlip(characters, LangueModel::inst().langueCode), testing::IsEmpty()) << file->name << ": " << translation;
        const std::vector<ui::Font*> fonts = ui::Fonts::Choose(characters);
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            // Line breaks and zero-width spaces draw nothing, so no font needs them.
            EXPECT_TRUE(characters[i] == U'\n' || characters[i] == U'\u200B' || fonts[i]->Has(characters[i]))
                << "no font has character " << i << " of " << translation;
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << file->name;
}

void ExpectTextsFit(const ui::Widget& widget, std::string_view component) {
    // Null for other widgets, which then pass; panels are searched through all their levels.
    const auto* text = dynamic_cast<const ui::Text*>(&widget);
    EXPECT_FALSE(text && text->overflows()) << component << ": " << widget.text();
    if (const auto* panel = dynamic_cast<const ui::Panel*>(&widget))
        for (const ui::Widget* child : panel->children()) ExpectTextsFit(*child, component);
}

/// The language of a device with that locale.
class LanguageFiles : public testing::TestWithParam<const char*> {
protected:
    LanguageFiles() {
        // Must come before Init, which picks the language from it.
        engine::Application::locale = GetParam();
        LangueModel::inst().Init();
    }
};

TEST_P(LanguageFiles, HaveEveryTextWithItsPlaceholdersGlyphsAndMarks) {
    ExpectTranslated(CodeTexts(), "code", "original");
    const bool isSourceLanguage = LangueModel::inst().langueCode == LangueCode::en_US;
    // The packages are already written in the source language, so its UI file is held against an
    // empty set: any entry in it fails.
    ExpectTranslated(isSourceLanguage ? Texts() : PackageTexts(), "ui", "source");
}

TEST_P(LanguageFiles, FitTheirBoxesOnEveryPage) {
    ui::Stage::Resize({540, 960});
    for (const ui::Package* package : AllPackages()) {
        for (const std::string& component : package->ComponentNames()) {
            const engine::Ref<ui::Panel> made = ui::Factory::Create(package->name(), component);
            ui::Stage::root().AddChild(*made);
            ExpectTextsFit(*made, component);
            for (const auto& controller : made->controllers()) {
                // Counts down so that each controller is left on page 0 before the next one is
                // tried. Pages of different controllers are therefore not tried in every
                // combination.
                for (int page = controller->pageCount() - 1; page >= 0; --page) {
                    controller->SetPage(page);
                    ExpectTextsFit(*made, component);
                }
            }
            // Taken down before the next one is made, so the stage doesn't fill up with
            // components.
            made->Dispose();
        }
    }
}

/// A pad lies on the floor and is seen from afar, so the word on a hire pad may shrink a little to fit but is read like a price.
TEST_P(LanguageFiles, GiveTheHirePadsWordNearlyTheSizeOfAPrice) {
    ui::Package::Add("UI/GameScene");
    const auto drawnSize = [](const ui::Panel& pad, std::string_view label) {
        const auto& text = dynamic_cast<const ui::Text&>(*pad.GetChild(label));
        // A font size of 40 shrunk by 0.8 is drawn at 32.
        return std::pair(text.style().fontSize * text.shrink(), text.text());
    };
    const engine::Ref<ui::Panel> machinePad = ui::Factory::Create("GameScene", "RidesUnlockCom");
    const engine::Ref<ui::Panel> hirePad = ui::Factory::Create("GameScene", "StaffUnlockCom");
    const auto [word, text] = drawnSize(*hirePad, "txtHire");
    // If the price is drawn at 40, the word needs at least 30.
    EXPECT_GE(word, 0.75f * drawnSize(*machinePad, "lblRemain").first) << text;
    machinePad->Dispose();
    hirePad->Dispose();
}

// The locale becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores, so a locale written with a hyphen wouldn't do.
INSTANTIATE_TEST_SUITE_P(Every, LanguageFiles,
                         testing::Values("en_GB", "zh_CN", "zh_HK", "fr_CA", "de_DE", "id_ID", "ja_JP", "ko_KR", "pt_BR", "ru_RU", "es_MX",
                                         "th_TH", "tr_TR", "vi_VN", "ms_MY"),
                         [](const auto& locale) { return std::string(locale.param); });

} // namespace
} // namespace pumvale
