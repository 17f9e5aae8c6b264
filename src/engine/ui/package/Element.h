#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// An XML element that knows where it was written.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;

    /// The top element. Throws a `DataError` that names the file and the line.
    static Element Parse(std::string_view xml, std::string_view fileName);

    std::optional<std::string_view> Find(std::string_view attribute) const;
    std::string_view Require(std::string_view attribute) const;
    /// Refuses any attribute but these.
    void Allow(std::initializer_list<std::string_view> known) const;

    /// As "UI/Game/BtnAD.xml:12".
    std::string place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `work`, and blames an `std::invalid_argument` from it on that attribute of this element.
    auto Blame(std::string_view attribute, const auto& work) const {
        try {
            return work();
        } catch (const std::invalid_argument& error) {
            Fail(std::string(attribute) + ": " + error.what());
        }
    }

    /// What `parse` makes of an attribute, or `fallback` where it is left out.
    template <class T>
    T Get(std::string_view attribute, T (*parse)(std::string_view), T fallback) const {
        const std::optional<std::string_view> value = Find(attribute);
        return value ? Blame(attribute, [&] { return parse(*value); }) : fallback;
    }

private:
    friend class XmlReader;

    std::shared_ptr<const std::string> _fileName;
    int _line = 0;
};

} // namespace engine::ui
