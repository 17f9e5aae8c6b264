/*
 * Builds the text from the inside out: each level joins the finished text of its children and
 * indents all of it by one step.
 */
#include "foundation/storage/QuonJsonHelper.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace pumvale::QuonJsonHelper {

std::string Indented(const engine::Json& json) {
    std::vector<std::string> lines;
    if (json.IsArray())
        for (const engine::Json& element : json.AsArray()) lines.push_back(Indented(element));
    if (json.IsObject())
        for (const auto& [name, member] : json.AsObject()) lines.push_back(engine::Json(name).Dump() + ": " + Indented(member));
    if (lines.empty()) return json.Dump();

    // In [1,[2]] the 2 gets four spaces from the inner call and four more from the outer one. Line
    // breaks within strings are escaped in JSON, so none of those are touched.
    const std::string body = engine::ReplaceAll(fmt::format("\n{}", fmt::join(lines, ",\n")), "\n", "\n    ");
    return json.IsArray() ? "[" + body + "\n]" : "{" + body + "\n}";
}

} // namespace pumvale::QuonJsonHelper
