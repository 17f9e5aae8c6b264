/*
 * Checks how a text widget measures, wraps and shrinks its words, falls back to other fonts, fills
 * in variables and reads markup. A case builds one widget inside a panel, feeds it strings and
 * compares sizes, line counts or the stage's tally of missing glyphs. The markup parser is shared
 * by the whole process, so the case that swaps it puts the default back.
 */
#include "engine/base/DataError.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/package/Strings.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/MarkupParser.h"

namespace engine::ui {
namespace {

class UiText : public UiTest {
protected:
    // The attributes are pasted into the XML as they are, so their values need single quotes and
    // must not contain one.
    static Text& Make(const std::string& attributes) {
        return Get<Text>(Show("<panel><text name='it' " + attributes + "/></panel>"), "it");
    }
};

TEST_F(UiText, ShrinksToFitAndSaysWhenThatIsNotEnough) {
    Text& text = Make("size='200,60' outline='5' text='Go'");
    const float fullHeight = text.textSize().y;
    text.SetText("Trainingsplan");
    EXPECT_NEAR(text.textSize().x, 200, 0.1f);
    EXPECT_LT(text.textSize().y, fullHeight);
    EXPECT_FALSE(text.overflows());

    // Shrinking has a limit: this word is still too wide at the smallest size, and only then does
    // the text report an overflow.
    text.SetText("Geschwindigkeitsbegrenzung");
    EXPECT_TRUE(text.overflows());
}

TEST_F(UiText, WrapsBetweenWordsAndChineseCharactersAndShrinksBeforeSplittingAWord) {
    Text& text = Make("width='250' wrap='true'");
    // The empty string has no line, while the blank one in the last entry counts. The ten Chinese
    // characters hold no space, so two lines need a break between characters. The long word could
    // only wrap by being split, so it shrinks onto one line.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"one two three four", 2}, {"金钱不足继续锻炼赚取", 2}, {"Trainingsplan", 1}, {"a\n\nb", 3}};
    for (const auto& [words, lines] : cases) {
        text.SetText(words);
        EXPECT_EQ(text.lineCount(), lines) << words;
        EXPECT_LE(text.textSize().x, 250.1f) << words;
    }
}

TEST_F(UiText, FallbacksCoverEveryLanguageAndWhatIsLeftIsCounted) {
    Text& text = Make("text='Şığ Tiếng Việt Тренировка ออกกำลังกาย 锻炼 鍛鍊 トレーニング 운동 "
                      "💪❤️ "
                      "★×'");
    EXPECT_EQ(Stage::missingGlyphs(), 0);
    text.SetText("a\U00013000b\U00013001");
    EXPECT_EQ(Stage::missingGlyphs(), 2);
    // The tally follows what is shown now, so hiding the text takes its two glyphs back out.
    text.SetVisible(false);
    EXPECT_EQ(Stage::missingGlyphs(), 0);
}

TEST_F(UiText, WithNoFontAtAllEveryCharacterIsMissingAndTheStartSaysSo) {
    const TempFolder empty;
    setenv("FONTCONFIG_SYSROOT", empty.path().c_str(), 1);
    Make("text='Go [img=quarters] on'");
    // G, o, o and n make four: spaces and the inline image are not counted.
    EXPECT_EQ(Stage::missingGlyphs(), 4);
    EXPECT_THROW(Fonts::Require(), DataError);
}

TEST_F(UiText, VariablesAreFilledInTheTranslation) {
    Strings::Load(R"(<strings><string source="Lv {level=1} {x}">Stufe {level=1} {x}</string></strings>)", "de.xml");
    Text& text = Make("text='Lv {level=1} {x}'");
    // With no value set, level takes the default written after its equals sign, while x has none
    // and stays as it was typed.
    EXPECT_EQ(text.text(), "Stufe 1 {x}");
    // An inserted value is not scanned again, so the braces that x brings along stay literal.
    EXPECT_EQ(text.SetVar("level", 12).SetVar("x", "{level}").text(), "Stufe 12 {level}");
    EXPECT_THAT(Package::Find("Test")->Texts(), testing::ElementsAre("Lv {level=1} {x}"));
}

TEST_F(UiText, MarkupTakesNoRoomUnlessItMakesNoSense) {
    struct BreakingParser : MarkupParser {
        BreakingParser() {
            AddTag("cut", [](std::string_view, bool, std::string_view) { return "<br>"; });
        }
    };
    Text& text = Make("fontSize='40'");
    // The comma sets the text first and then yields the width measured from it.
    const auto widthOf = [&text](std::string_view markup) { return text.SetText(markup), text.width(); };
    const float plain = widthOf("00");
    EXPECT_FLOAT_EQ(widthOf("[color=#FF0000]0[/color]0[/size]"), plain);
    // Each digit is half of the plain width. At 80, twice the font size, the first takes a whole
    // one, and 1 + 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(widthOf("[size=80]0[/size]0"), plain * 1.5f);
    EXPECT_NEAR(widthOf("0[img=quarters]0"), plain + 46, 0.1f);
    // The last two are a UTF-8 character cut off after two of its three bytes and a byte that
    // UTF-8 never uses.
    for (const char* nonsense : {"00[size=nan]", "00[img=absent]", "00[cut]", "00[", "00<color", "00\xE4\xB8", "00\xFF"})
        EXPECT_GT(widthOf(nonsense), plain) << nonsense;

    MarkupParser::Install(std::make_unique<BreakingParser>());
    // The tag now becomes a line break, so the widest line is the first, with two digits; without
    // a break three digits would give 1.5 times the width.
    EXPECT_FLOAT_EQ(widthOf("00[cut]0"), plain);
    MarkupParser::Install(std::make_unique<MarkupParser>());
}

} // namespace
} // namespace engine::ui
