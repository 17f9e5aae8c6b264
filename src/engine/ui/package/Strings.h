#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// The string table: it translates the texts of the components that are made after it is loaded.
class Strings {
public:
    /// Replaces the table by `<strings><string source="Race">Rennen</string>...</strings>`.
    /// Throws a `DataError` that names `fileName` for malformed XML or a repeated source, and then keeps the old table.
    static void Load(std::string_view xml, std::string_view fileName);
    static void Clear();

    static bool Has(std::string_view source);
    /// The source itself when the table lacks it.
    static std::string Translate(std::string_view source);
};

} // namespace engine::ui
