/*
 * Parses the text of attributes into numbers, colours, points, lengths, choices and animation
 * keys. The larger forms are built from the smaller ones: lists are cut by `Parts` or `Items`, and
 * their pieces go through `Number`, which sets the accepted range. Bad input ends in `Refuse`,
 * whose exception quotes the text and what was expected.
 */
#include "engine/ui/package/Syntax.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace engine::ui::syntax {

namespace {

// Limits the magnitude, so -1e6 is the lowest number accepted.
constexpr float LARGEST_NUMBER = 1e6f;
constexpr float SMALLEST_POSITIVE = 1e-3f;
constexpr int LARGEST_COUNT = 1000;

/// `count` pieces between commas; a single one stands for all.
std::vector<std::string_view> Parts(std::string_view text, std::size_t count) {
    // With a `count` of 4, "5" becomes four pieces "5" and "1,2,3,4" stays as it is, but "1,2" is
    // refused.
    std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() <= 1) parts.assign(count, text);
    if (parts.size() != count) Refuse(text, fmt::format("one value or {}", count));
    return parts;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

} // namespace

void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, text));
}

std::vector<std::string_view> Items(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    for (const std::string_view piece : Split(text, separator))
        if (!Trim(piece).empty()) items.push_back(Trim(piece));
    return items;
}

float Number(std::string_view text) {
    text = Trim(text);
    const std::optional<float> number = ParseNumber<float>(text.substr(text.starts_with('+') ? 1 : 0));
    // The comparison is negated so that NaN, for which it is false, is refused too, as are the
    // infinities.
    if (!number || !(std::abs(*number) <= LARGEST_NUMBER)) Refuse(text, "a number");
    return *number;
}

float Positive(std::string_view text) {
    const float number = Number(text);
    // The limit is 0.001 rather than 0, so 0.0005 is refused as well.
    if (number < SMALLEST_POSITIVE) Refuse(text, "a number above 0");
    return number;
}

float Seconds(std::string_view text) {
    const float seconds = Number(text);
    if (seconds < 0) Refuse(text, "a time that is not negative");
    return seconds;
}

int Count(std::string_view text) {
    const std::optional<int> count = ParseNumber<int>(Trim(text));
    if (!count || *count < 0 || *count > LARGEST_COUNT) Refuse(text, fmt::format("a whole number from 0 to {}", LARGEST_COUNT));
    return *count;
}

bool Flag(std::string_view text) {
    // The order matters: the index of "true" must be 1.
    static constexpr std::string_view NAMES[] = {"false", "true"};
    return Choice(text, NAMES) == 1;
}

Color Colour(std::string_view text) {
    const std::optional<Color> color = Color::Parse(Trim(text));
    if (!color) Refuse(text, "#RRGGBB or #RRGGBBAA");
    return *color;
}

Ease Easing(std::string_view text) {
    const std::optional<Ease> ease = ParseEnum<Ease>(text);
    if (!ease) Refuse(text, "an ease such as OutBack");
    return *ease;
}

Vec2 Pair(std::string_view text) {
    const auto parts = Parts(text, 2);
    return {Number(parts[0]), Number(parts[1])};
}

Vec4 Borders(std::string_view text) {
    const auto parts = Parts(text, 4);
    const Vec4 borders{Number(parts[0]), Number(parts[1]), Number(parts[2]), Number(parts[3])};
    // A negative side differs from its absolute value, and one differing side is enough for the
    // vectors to be unequal.
    if (borders != glm::abs(borders)) Refuse(text, "borders that are not negative");
    return borders;
}

Vec2 Point(std::string_view text) {
    // Listed row by row, three to a row, because the index is turned into a column and a row
    // below.
    static constexpr std::string_view NAMES[] = {"top-left", "top",         "top-right", "left",        "center",
                                                 "right",    "bottom-left", "bottom",    "bottom-right"};
    // None of the names contains a digit, so a digit means numbers.
    if (text.find_first_of("0123456789") != std::string_view::npos) return Pair(text);
    const int index = Choice(text, NAMES);
    // "right" has index 5, thus column 2 and row 1, which gives (1, 0.5); "bottom-left" has index
    // 6 and gives (0, 1).
    return Vec2(index % 3, index / 3) / 2.0f;
}

Length Extent(std::string_view text) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return {Number(text), 0};
    const std::string_view rest = Trim(text.substr(percent + 1));
    // The first member is a fixed length, the second a fraction. "100%-20" gives {-20, 1}, "50%"
    // gives {0, 0.5}, and in "50%+10" `Number` drops the plus sign.
    return {rest.empty() ? 0 : Number(rest), Number(text.substr(0, percent)) / 100};
}

std::array<Length, 2> Extents(std::string_view text) {
    const auto parts = Parts(text, 2);
    return {Extent(parts[0]), Extent(parts[1])};
}

int Choice(std::string_view text, std::span<const std::string_view> names) {
    // Lower case is applied to the names but not to `text`, so "center" matches and "Center" does
    // not.
    const auto found = std::ranges::find(names, Trim(text), LowerCase);
    if (found == names.end()) Refuse(text, LowerCase(fmt::format("one of {}", fmt::join(names, ", "))));
    return static_cast<int>(found - names.begin());
}

// The values in the result are views into `text`, which has to outlive them.
std::vector<Key> Keys(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string_view item : Items(text, ';')) {
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) Refuse(item, "time: value");
        Key key{Seconds(item.substr(0, colon)), Trim(item.substr(colon + 1))};
        // Equal times pass. `TransitionReader::AddTrack` relies on the order when it takes the
        // last key's time as the end of the track.
        if (!keys.empty() && key.time < keys.back().time) Refuse(item, "keys in the order of their times");
        // The last word is split off only if it names an ease. "0.3: 1,1 OutBack" yields the value
        // "1,1" with that ease, while "0: hello world" keeps both words and no ease. A value of
        // one word is never taken for an ease.
        if (const std::size_t space = key.value.rfind(' '); space != std::string_view::npos) {
            key.ease = ParseEnum<Ease>(key.value.substr(space + 1));
            if (key.ease) key.value = Trim(key.value.substr(0, space));
        }
        keys.push_back(key);
    }
    if (keys.empty()) Refuse(text, "at least one key");
    return keys;
}

} // namespace engine::ui::syntax
