/*
 * Turns XML text into a tree of Elements that own their strings, so the tree outlives the pugixml
 * document it came from. Element::Parse hands the text to XmlReader, which copies the nodes top
 * down and gives each element its line and a shared file name. Find, Require and Allow then check
 * and read the attributes, and Fail throws a DataError that starts with the element's place.
 */
#include "engine/ui/package/Element.h"

#include "engine/base/DataError.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine::ui {

/// Copies a parsed document, counting lines as it goes.
class XmlReader {
public:
    XmlReader(std::string_view xml, std::string_view fileName) : _xml(xml), _fileName(std::make_shared<std::string>(fileName)) {}

    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw DataError(fmt::format("{}:{}: {}", *_fileName, LineAt(result.offset), result.description()));
        return Copy(document.document_element(), 0);
    }

private:
    static constexpr int MAX_DEPTH = 32;

    /// Offsets must come in rising order.
    int LineAt(std::ptrdiff_t offset) {
        const std::size_t end = std::min(static_cast<std::size_t>(offset), _xml.size());
        for (; _counted < end; ++_counted) _line += _xml[_counted] == '\n';
        return _line;
    }

    Element Copy(pugi::xml_node node, int depth) {
        Element element;
        element.tag = node.name();
        element.text = node.child_value();
        element._fileName = _fileName;
        element._line = LineAt(node.offset_debug());
        // The top is depth 0, so depth 32 passes and 33 fails. The file name and the line are set
        // before this because Fail prints them.
        if (depth > MAX_DEPTH) element.Fail("nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Looks among the attributes copied so far, since pugixml itself accepts repeated
            // names.
            if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(Copy(child, depth + 1));
        return element;
    }

    std::string_view _xml;
    std::shared_ptr<const std::string> _fileName;
    std::size_t _counted = 0;
    int _line = 1;
};

Element Element::Parse(std::string_view xml, std::string_view fileName) {
    return XmlReader(xml, fileName).Read();
}

// The view points into this element and must not outlive it. An attribute written as "" is found
// with an empty value; only an absent one gives nothing.
std::optional<std::string_view> Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) return {};
    return found->value;
}

std::string_view Element::Require(std::string_view attribute) const {
    const std::optional<std::string_view> value = Find(attribute);
    if (!value) Fail(fmt::format("\"{}\" is missing", attribute));
    return *value;
}

void Element::Allow(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(known, attribute.name) == known.end()) Fail(fmt::format("unknown attribute \"{}\"", attribute.name));
}

std::string Element::place() const {
    return fmt::format("{}:{}", *_fileName, _line);
}

void Element::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: <{}> {}", place(), tag, problem));
}

} // namespace engine::ui
