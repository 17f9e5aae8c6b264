/*
 * Capitalises the first letter of UTF-8 text by decoding one character, mapping it and encoding it
 * again.
 */
#include "foundation/extend/Scalars.h"

#include "engine/app/Application.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace pumvale {
namespace {

constexpr char32_t DOTTED_CAPITAL_I = U'İ';

char32_t Capital(char32_t letter) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (letter == U'i' && engine::Application::locale.starts_with("tr")) return DOTTED_CAPITAL_I;
    return unicode ? towupper_l(letter, unicode) : std::towupper(letter);
}

} // namespace

std::string QuonStringExtend::ToUpper1st(std::string_view s) {
    if (s.empty()) return {};
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(s[0]));
    const std::size_t length = std::max(leadingOnes, 1);
    // A stray continuation byte, an impossible length or a truncated character leaves the text
    // unchanged.
    if (leadingOnes == 1 || length > 4 || length > s.size()) return std::string(s);

    // The shift binds tighter than `&`, so this keeps the payload bits of the lead byte. For "é"
    // (C3 A9), 3 and then 0x29 combine to 0xE9.
    char32_t letter = s[0] & 0x7F >> leadingOnes;
    for (const char byte : s.substr(1, length - 1)) letter = letter << 6 | (byte & 0x3F);
    // A path is the one thing in the standard library that encodes UTF-8 in any locale.
    return std::filesystem::path(std::u32string(1, Capital(letter))).string().append(s.substr(length));
}

} // namespace pumvale
