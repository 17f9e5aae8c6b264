#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

/// Turns the square-bracket tags of a text into the ones that the layout understands: <br>, <color=#RRGGBB>, <size=40> and <img=name>.
/// It knows [color], [size] and [img]; a subclass can add more. Other brackets stay as they are.
class MarkupParser {
public:
    MarkupParser();
    virtual ~MarkupParser() = default;

    /// The parser that every text uses.
    static MarkupParser& current();
    static void Install(std::unique_ptr<MarkupParser> parser);

    std::string Parse(std::string_view text) const;

protected:
    /// Gives what stands in place of [name=argument] or [/name].
    using Handler = std::function<std::string(std::string_view name, bool isClosing, std::string_view argument)>;

    void AddTag(std::string name, Handler handler);

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

/// Replaces each {name} and {name=default} by its value. A name with neither value nor default stays as it is.
std::string FillVariables(std::string_view text, const std::map<std::string, std::string, std::less<>>& values);

} // namespace engine::ui
