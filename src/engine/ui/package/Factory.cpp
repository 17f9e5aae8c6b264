/*
 * Keeps one table, shared by the whole program, from component addresses to the functions that
 * make their panels, and creates components by address. Create looks the address up through
 * Package and leaves the building to Builder, so the package has to be added first.
 */
#include "engine/ui/package/Factory.h"

#include "engine/base/DataError.h"
#include "engine/base/Text.h"
#include "engine/ui/package/Builder.h"

#include <fmt/core.h>

namespace engine::ui {

namespace {
std::map<std::string, Factory::Maker, std::less<>> extensions;
}

void Factory::SetPackageItemExtension(std::string_view url, Maker make) {
    extensions.insert_or_assign(std::string(url), make);
}

// Addresses are compared as written, so the name form and the id form of one component are
// separate keys.
Factory::Maker Factory::FindExtension(std::string_view url) {
    const auto found = extensions.find(url);
    return found == extensions.end() ? nullptr : found->second;
}

Ref<Panel> Factory::Create(std::string_view url) {
    const Package::Item* item = Package::FindItem(url);
    if (!item) throw DataError(fmt::format("{}: no package that has been added has this component", url));
    return Builder::Build(*item);
}

Ref<Panel> Factory::Create(std::string_view packageName, std::string_view componentName) {
    return Create(fmt::format("ui://{}/{}", packageName, componentName));
}

// The panel is already built when its class is tested, so it is disposed before the throw.
void Factory::RefuseUnbound(Panel& made, std::string_view url, const std::type_info& wanted) {
    made.Dispose();
    throw std::logic_error(fmt::format("{} is not bound to {}", url, TypeName(wanted)));
}

} // namespace engine::ui
