#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine::ui {

/// The string table: it translates the texts of the components that are made after it is loaded.
class Strings {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Each child of the top element translates its `sourceAttribute` by its text. A repeated or empty one is skipped with a warning.
    static Table Parse(std::string_view xml, std::string_view fileName, std::string_view sourceAttribute);
    /// Replaces the table by `<strings><string source="Race">Rennen</string>...</strings>`.
    /// Throws a `DataError` that names `fileName` for malformed XML, and then keeps the old table.
    static void Load(std::string_view xml, std::string_view fileName);
    static void Clear();

    static bool Has(std::string_view source);
    /// The source itself when the table lacks it.
    static std::string Translate(std::string_view source);
};

} // namespace engine::ui
