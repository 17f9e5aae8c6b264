/*
 * Small text helpers. `Split` and `Trim` return views into the caller's text, which must outlive
 * them, while the others return strings of their own.
 */
#include "engine/base/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Stepping past the inserted text keeps a replacement that contains `from` from being replaced
    // again without end. An empty `from` changes nothing.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = spelled ? spelled.get() : type.name();
    // Searching back from the first '<' ignores colons in template arguments:
    // "engine::Ref<engine::Object>" gives "Ref<engine::Object>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return std::string(name.substr(lastColon + 1));
}

} // namespace engine
