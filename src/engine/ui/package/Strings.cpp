/*
 * Keeps one table of translations for the whole program, from source text to translated text.
 * `Load` fills it through `Parse`, which touches no shared state and can also build separate
 * tables keyed by another attribute.
 */
#include "engine/ui/package/Strings.h"

#include "engine/base/Log.h"
#include "engine/ui/package/Element.h"

namespace engine::ui {

namespace {
Strings::Table translations;
}

Strings::Table Strings::Parse(std::string_view xml, std::string_view fileName, std::string_view sourceAttribute) {
    const Element top = Element::Parse(xml, fileName);
    Table table;
    for (const Element& entry : top.children) {
        const std::string_view source = entry.Find(sourceAttribute).value_or("");
        // Storing an empty text would make `Translate` return nothing; left out, the source text
        // is shown instead. For repeated sources `emplace` keeps the first entry.
        if (entry.text.empty())
            Log::Warning("{}: the translation of \"{}\" is empty", entry.place(), source);
        else if (!table.emplace(source, entry.text).second)
            Log::Warning("{}: \"{}\" is translated twice", entry.place(), source);
    }
    return table;
}

void Strings::Load(std::string_view xml, std::string_view fileName) {
    // The assignment happens after `Parse` has returned, so an exception leaves the table
    // untouched.
    translations = Parse(xml, fileName, "source");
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
