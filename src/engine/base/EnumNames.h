#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class`'s values from -1 to 62, as the compiler spells them.
namespace engine {

namespace detail {
inline constexpr int FIRST_ENUM_VALUE = -1;
inline constexpr int ENUM_VALUE_COUNT = 64;

template <auto value>
constexpr std::string_view SpelledName() {
    // "... [with auto value = Kind::Name; ...]" for an enumerator, "... value = (Kind)7; ...]" for any other number.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E>
inline constexpr auto enumNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{SpelledName<static_cast<E>(i + FIRST_ENUM_VALUE)>()...};
}
(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());
} // namespace detail

/// Empty for a number that is no enumerator.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::FIRST_ENUM_VALUE;
    return index >= 0 && index < detail::ENUM_VALUE_COUNT ? detail::enumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::ENUM_VALUE_COUNT && !name.empty(); ++index)
        if (detail::enumNames<E>[index] == name) return static_cast<E>(index + detail::FIRST_ENUM_VALUE);
    return std::nullopt;
}

} // namespace engine
