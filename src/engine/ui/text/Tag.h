#pragma once

#include <optional>
#include <string_view>

namespace engine::ui {

/// A bracketed `name`, `name=argument` or `/name` inside a text.
struct Tag {
    std::string_view name;
    std::optional<std::string_view> argument;
    bool isClosing = false;
    std::size_t length = 0; ///< With its brackets.

    /// The tag that `text` begins with, if any.
    static std::optional<Tag> At(std::string_view text, char open, char close) {
        if (!text.starts_with(open)) return {};
        const char brackets[] = {open, close};
        const std::size_t end = text.find_first_of(std::string_view(brackets, 2), 1);
        if (end == std::string_view::npos || text[end] != close) return {};

        Tag tag{text.substr(1, end - 1), std::nullopt, text[1] == '/', end + 1};
        if (tag.isClosing) tag.name.remove_prefix(1);
        if (const std::size_t equals = tag.name.find('='); equals != std::string_view::npos) {
            tag.argument = tag.name.substr(equals + 1);
            tag.name = tag.name.substr(0, equals);
        }
        return tag;
    }
};

} // namespace engine::ui
