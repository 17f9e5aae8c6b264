/*
 * Turns marked-up UTF-8 into a string of characters and an equally long list of looks. The
 * installed MarkupParser first rewrites the markup to angle-bracket tags; a loop then either obeys
 * the tag at the front of the rest or decodes one character. Sizes and colours are stacks whose
 * top applies to whatever is appended next.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Text.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/text/MarkupParser.h"
#include "engine/ui/text/Tag.h"

#include <bit>

namespace engine::ui {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr float MAX_FONT_SIZE = 1000;

// Needs a text that is not empty. The leading one bits of the first byte give the length: E2 82 AC
// has three, so the lead keeps its low 4 bits, and 2, 2 and 0x2C join to 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : REPLACEMENT;
}

/// Opens or closes one level of a tag that nests. Returns false for an opening tag without a value.
template <class T>
bool Nest(std::vector<T>& levels, const Tag& tag, const std::optional<T>& value) {
    // A closing tag with nothing open is still taken out of the text.
    if (tag.isClosing && !levels.empty()) levels.pop_back();
    if (!tag.isClosing && value) levels.push_back(*value);
    return tag.isClosing || value;
}

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize, const Package* package) {
    RichText rich;
    std::vector<float> sizes;
    std::vector<Color> colors;

    const auto append = [&](char32_t character, std::shared_ptr<Picture> picture = nullptr) {
        // Both lists must grow together, because the layout finds a character's look by its index.
        rich.characters += character;
        rich.looks.push_back(
            {sizes.empty() ? fontSize : sizes.back(), colors.empty() ? std::nullopt : std::optional(colors.back()), std::move(picture)});
        return true;
    };
    const auto obey = [&](const Tag& tag) {
        const std::string_view argument = tag.argument.value_or("");
        if (tag.name == "br") return tag.isClosing || append(U'\n');
        if (tag.name == "color") return Nest(colors, tag, Color::Parse(argument));
        if (tag.name == "size") {
            const std::optional<float> size = ParseNumber<float>(argument);
            // An empty optional compares less than any number, so an unreadable size fails the
            // first test and the tag stays as text.
            return Nest(sizes, tag, size > 0 && size <= MAX_FONT_SIZE ? size : std::nullopt);
        }
        if (tag.name != "img") return false;
        std::shared_ptr<Picture> picture = Package::FindPicture(argument, package);
        return tag.isClosing || (picture && append(PICTURE, std::move(picture)));
    };

    // The loop and its tags are views into this string, so it has to live until the end.
    const std::string parsed = MarkupParser::current().Parse(markup);
    for (std::string_view rest = parsed; !rest.empty();) {
        if (const std::optional<Tag> tag = Tag::At(rest, '<', '>'); tag && obey(*tag))
            rest.remove_prefix(tag->length);
        else
            append(TakeCharacter(rest));
    }
    return rich;
}

} // namespace engine::ui
