/*
 * Changes texts either at random, as a Dice decides, or by putting one replacement in the place of
 * each number. Both ways first find spans, which are offsets into the text and hold only until it
 * changes. So a random change scans the text afresh each time and replaces one span.
 */
#include "stress/Mutation.h"

#include "stress/Dice.h"

namespace stress {
namespace {

constexpr std::string_view ODD_NUMBERS[] = {"0", "-1", "1", "7", "99", "65536", "2147483647", "-2147483648", "1e38", "1e-38", "0.5"};
constexpr std::string_view ODD_WORDS[] = {"", ".", "..", "/", "**/", "nan", "inf", "#", "%", ",", "|", "[", "<", "{", "\xF0\x9F", "ui://"};

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// A number is a digit with the digits and dots after it, and a minus just before: "x-12.5,3" gives
// {1, 5} and {7, 1}. "1e38" counts as two.
std::vector<Span> NumbersIn(std::string_view text) {
    std::vector<Span> spans;
    for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != text.npos;) {
        const std::size_t start = at > 0 && text[at - 1] == '-' ? at - 1 : at;
        at = std::min(text.find_first_not_of("0123456789.", at), text.size());
        spans.push_back({start, at - start});
    }
    return spans;
}

// The spans leave out the quotes, so a replaced word stays quoted: {"a":1} gives {2, 1}.
std::vector<Span> QuotedIn(std::string_view text) {
    std::vector<Span> spans;
    for (std::size_t open = 0, close = 0; (open = text.find('"', open)) != text.npos; open = close + 1) {
        close = text.find('"', open + 1);
        if (close == text.npos) break;
        spans.push_back({open + 1, close - open - 1});
    }
    return spans;
}

void MutateOnce(std::string& text, Dice& dice) {
    const std::vector<Span> numbers = NumbersIn(text), quoted = QuotedIn(text);
    // The length may reach past the end, where substr and replace stop.
    const auto anywhere = [&] { return Span{static_cast<std::size_t>(dice.Below(text.size())), static_cast<std::size_t>(dice.Below(40))}; };
    const auto copy = [&](Span span) { return text.substr(span.start, span.length); };
    const auto replace = [&](Span span, std::string_view with) { text.replace(span.start, span.length, with); };

    const int roll = dice.Below(10);
    // Without numbers, rolls 0 to 4 go on to the quoted words, and without those to the splice.
    if (roll < 5 && !numbers.empty()) {
        const Span number = dice.Pick(numbers);
        replace(number, dice.Pick(ODD_NUMBERS));
    } else if (roll < 8 && !quoted.empty()) {
        const std::string word = dice.OneIn(2) ? copy(dice.Pick(quoted)) : std::string(dice.Pick(ODD_WORDS));
        replace(dice.Pick(quoted), word);
    } else if (roll < 9) {
        const std::string piece = dice.OneIn(2) ? copy(anywhere()) : std::string(dice.Pick(ODD_WORDS));
        replace(anywhere(), piece);
    } else {
        const Span byte{anywhere().start, 1};
        replace(byte, std::string(1, static_cast<char>(dice.Below(256))));
    }
}

} // namespace

std::string Mutated(std::string text, Dice& dice) {
    for (int left = 1 + dice.Below(3); left > 0 && !text.empty(); --left) MutateOnce(text, dice);
    return text;
}

std::string WithEveryNumber(std::string text, std::string_view replacement) {
    const std::vector<Span> numbers = NumbersIn(text);
    // From the back, so that the spans before stay valid: with "-7", "1,22" becomes "1,-7", then
    // "-7,-7".
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) text.replace(number->start, number->length, replacement);
    return text;
}

} // namespace stress
