#pragma once

#include "engine/base/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class Package;
class Picture;

/// A text with its markup taken out and turned into a look for each character.
struct RichText {
    /// Stands where a picture is.
    static constexpr char32_t PICTURE = 0xFFFC;

    struct Look {
        float size = 0;
        std::optional<Color> color;
        std::shared_ptr<Picture> picture;
    };

    std::u32string characters;
    std::vector<Look> looks;

    /// Reads UTF-8 with the tags of the current `MarkupParser`. A tag that makes no sense is kept as text.
    static RichText Parse(std::string_view markup, float fontSize, const Package* package);
};

} // namespace engine::ui
