#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Font;

/// The installed fonts that texts are set in. A fallback is opened only when a character needs it.
class Fonts {
public:
    /// "impact", the heavy Latin face that is used at first, or "th", which puts the Thai face before it. Throws for another name.
    static void SetDefault(std::string_view name);
    static const std::string& defaultName();

    /// Throws `DataError`, naming the heavy face, when there is not even a font to take its place.
    static void Require();
    /// The font for each character. One that no font has gets the first font, which draws a box. Null for each when no font is installed.
    static std::vector<Font*> Choose(std::u32string_view text);
};

} // namespace engine::ui
