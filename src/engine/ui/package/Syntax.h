#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/ui/widgets/Widget.h"

#include <span>

// How attributes are spelled. Each function throws `std::invalid_argument`, saying what it expected.
namespace engine::ui::syntax {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected);

/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> Items(std::string_view text, char separator);

float Number(std::string_view text);
float Positive(std::string_view text);
float Seconds(std::string_view text);
/// A whole number from 0 to 1000.
int Count(std::string_view text);
bool Flag(std::string_view text);
Color Colour(std::string_view text);
Ease Easing(std::string_view text);
/// "x,y", or one number for both.
Vec2 Pair(std::string_view text);
/// "left,top,right,bottom", or one number for all.
Vec4 Borders(std::string_view text);
/// A pair of fractions, or a name such as "bottom-right".
Vec2 Point(std::string_view text);
/// "200", "50%" or "100%-20".
Length Extent(std::string_view text);
/// "width,height" in extents, or one for both.
std::array<Length, 2> Extents(std::string_view text);

/// The index of the name that `text` is in lower case.
int Choice(std::string_view text, std::span<const std::string_view> names);

template <class E>
E Enumerator(std::string_view text) {
    std::vector<std::string_view> names;
    while (!EnumName(static_cast<E>(names.size())).empty()) names.push_back(EnumName(static_cast<E>(names.size())));
    return static_cast<E>(Choice(text, names));
}

/// One key of a track: "0.3: 1,1 OutBack".
struct Key {
    float time = 0;
    std::string_view value;
    std::optional<Ease> ease;
};

std::vector<Key> Keys(std::string_view text);

} // namespace engine::ui::syntax
