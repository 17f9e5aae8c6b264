/*
 * Parsing goes through the library's document: `Parse` has the library read the text, and one
 * `Convert` copies the result into a `Json`, recursing once per level. `Dump` goes back through
 * the other `Convert` and has the library write the text. The depth limit works while the text is
 * being read, so the recursion that follows is bounded too. Errors from the library's parser leave
 * `Parse` as `DataError`s that name the source.
 */
#include "engine/base/DataError.h"
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

// Reading and writing JSON text: the one source that pays for the library.
namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Far deeper than any real file, and shallow enough for the stack.
constexpr int MAX_DEPTH = 100;

Json Convert(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Must come before the integer test, which unsigned numbers pass too: 9223372036854775808 is
    // one past INT64_MAX and would turn negative there. As a double it keeps its size but may lose
    // low digits.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX) return node.get<double>();
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Json::Array list;
        list.reserve(node.size());
        for (const Document& element : node) list.push_back(Convert(element));
        return list;
    }
    if (node.is_object()) {
        Json::Members members;
        for (const auto& [name, member] : node.items()) members.emplace_back(name, Convert(member));
        return members;
    }
    return {};
}

Document Convert(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsNumber();
    if (json.IsString()) return json.AsString();
    Document node;
    if (json.IsArray()) {
        // Set before the loop, so that an empty array is written as [] and not as null.
        node = Document::array();
        for (const Json& element : json.AsArray()) node.push_back(Convert(element));
    } else if (json.IsObject()) {
        node = Document::object();
        for (const auto& [name, member] : json.AsObject()) node[name] = Convert(member);
    }
    return node;
}

} // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Document::parse_event_t, Document&) {
        // Throwing ends the parse at once, where returning false would only drop the value and
        // read on.
        if (depth > MAX_DEPTH) throw DataError(fmt::format("{}: nested too deeply", source));
        return true;
    };
    try {
        return Convert(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's tag: "[json.exception.parse_error.101] parse error" becomes "parse
        // error" behind the source's name.
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump() const {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 become the
    // replacement character, where the default handler would throw.
    return Convert(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace engine
