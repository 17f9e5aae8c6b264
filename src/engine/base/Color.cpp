/*
 * Turns hexadecimal colour texts into floats, and a text that does not fit into a data error.
 */
#include "engine/base/Color.h"

#include "engine/base/DataReader.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end: "#12G456" stops at the G and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: "#FF8000" becomes 0xFF8000FF, which gives 1, about 0.5, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

Color Color::Read(const DataReader& data) {
    const std::optional<Color> color = Parse(data.String());
    if (!color) data.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
    return *color;
}

} // namespace engine
