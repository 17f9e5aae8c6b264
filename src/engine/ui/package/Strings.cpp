#include "engine/ui/package/Strings.h"

#include "engine/ui/package/Element.h"

#include <map>

namespace engine::ui {

namespace {
std::map<std::string, std::string, std::less<>> translations;
}

void Strings::Load(std::string_view xml, std::string_view fileName) {
    const Element top = Element::Parse(xml, fileName);
    decltype(translations) table;
    for (const Element& entry : top.children)
        if (!table.emplace(entry.Require("source"), entry.text).second) entry.Fail("that source is translated twice");
    translations = std::move(table);
}

void Strings::Clear() {
    translations.clear();
}

bool Strings::Has(std::string_view source) {
    return translations.contains(source);
}

std::string Strings::Translate(std::string_view source) {
    const auto found = translations.find(source);
    return found == translations.end() ? std::string(source) : found->second;
}

} // namespace engine::ui
