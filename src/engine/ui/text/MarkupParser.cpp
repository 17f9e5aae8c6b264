/*
 * Rewrites bracketed tags with one scan that both entry points share: Parse looks up a handler for
 * square brackets, FillVariables a value for braces. What replaces a tag is copied out and not
 * scanned again. One parser, built on first use and exchanged through Install, stands behind
 * current().
 */
#include "engine/ui/text/MarkupParser.h"

#include "engine/ui/text/Tag.h"

#include <fmt/core.h>

namespace engine::ui {

namespace {

std::unique_ptr<MarkupParser>& Installed() {
    static auto parser = std::make_unique<MarkupParser>();
    return parser;
}

std::string PassOn(std::string_view name, bool isClosing, std::string_view argument) {
    return isClosing ? fmt::format("</{}>", name) : fmt::format("<{}={}>", name, argument);
}

/// Copies `text`, with each tag for which `replace` gives something replaced by that.
std::string ReplaceTags(std::string_view text, char open, char close, const auto& replace) {
    std::string result;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = Tag::At(text, open, close)) {
            if (const std::optional<std::string> replacement = replace(*tag)) {
                result += *replacement;
                text.remove_prefix(tag->length);
                continue;
            }
        }
        // A tag that is declined loses just its opening bracket to the output, so a tag that
        // starts further on is still found.
        result += text.front();
        text.remove_prefix(1);
    }
    return result;
}

} // namespace

MarkupParser::MarkupParser() {
    for (const char* name : {"color", "size", "img"}) AddTag(name, PassOn);
}

MarkupParser& MarkupParser::current() {
    return *Installed();
}

void MarkupParser::Install(std::unique_ptr<MarkupParser> parser) {
    // This destroys the parser before it, so a reference kept from current() ends here. The new
    // one must not be null, as current() dereferences it.
    Installed() = std::move(parser);
}

void MarkupParser::AddTag(std::string name, Handler handler) {
    // A later handler for the same name wins, so a subclass can replace a tag that the base
    // constructor added.
    _handlers.insert_or_assign(std::move(name), std::move(handler));
}

std::string MarkupParser::Parse(std::string_view text) const {
    return ReplaceTags(text, '[', ']', [this](const Tag& tag) -> std::optional<std::string> {
        const auto handler = _handlers.find(tag.name);
        if (handler == _handlers.end()) return {};
        return handler->second(tag.name, tag.isClosing, tag.argument.value_or(""));
    });
}

std::string FillVariables(std::string_view text, const std::map<std::string, std::string, std::less<>>& values) {
    return ReplaceTags(text, '{', '}', [&values](const Tag& tag) -> std::optional<std::string> {
        if (const auto value = values.find(tag.name); value != values.end()) return value->second;
        // With no value for n, "{n=3}" gives "3", while "{n}" falls through and stays as it is.
        if (tag.argument) return std::string(*tag.argument);
        return {};
    });
}

} // namespace engine::ui
