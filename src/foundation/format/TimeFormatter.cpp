/*
 * Turns a count of seconds into text by filling unit tokens in a template. Both public functions
 * get their numbers from `CountOf` and their text from `FillUnit`; the trimming one works token by
 * token, so that it can drop some.
 */
#include "foundation/format/TimeFormatter.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <optional>

namespace pumvale::TimeFormatter {
namespace {

/// How many of the unit with that letter the duration shows; nothing for any other letter.
std::optional<std::uint32_t> CountOf(char unit, std::uint32_t second) {
    // Days have no upper limit, while each other unit is what the next larger one leaves over.
    // 90000 is 1 day and 1 hour, so "{h}" alone shows 1, not 25.
    switch (unit) {
    case 'd': return second / DAY_SECOND;
    case 'h': return second % DAY_SECOND / HOUR_SECOND;
    case 'm': return second % HOUR_SECOND / MINUTE_SECOND;
    case 's': return second % MINUTE_SECOND;
    default: return std::nullopt;
    }
}

std::string FillUnit(std::string text, char unit, std::uint32_t count) {
    text = engine::ReplaceAll(std::move(text), std::string{'{', unit, '}'}, std::to_string(count));
    return engine::ReplaceAll(std::move(text), std::string{'{', unit, unit, '}'}, fmt::format("{:02}", count));
}

} // namespace

std::string FormatSecond(std::uint32_t second, std::string_view formatter) {
    std::string text(formatter);
    for (const char unit : {'d', 'h', 'm', 's'}) text = FillUnit(std::move(text), unit, *CountOf(unit, second));
    return text;
}

std::string FormatSecondTrimBegin(std::uint32_t second, std::string_view formatter) {
    std::vector<std::string_view> pieces = engine::Split(formatter, '{');
    // The loop reads the first character of each piece, so empty ones must go first.
    std::erase(pieces, "");

    std::string text;
    bool isLeading = true;
    for (const std::string_view& piece : pieces) {
        const std::optional<std::uint32_t> count = CountOf(piece[0], second);
        // The last piece is kept even at zero, so 0 with "{m}m{s}s" gives "0s" and not an empty
        // text.
        if (isLeading && count == 0u && &piece != &pieces.back()) continue;
        isLeading = false;
        if (count) text += FillUnit(fmt::format("{{{}", piece), piece[0], *count);
    }
    return text;
}

} // namespace pumvale::TimeFormatter
