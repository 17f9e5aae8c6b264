#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

/// Makes the components of packages, each as the class that is bound to it.
class Factory {
public:
    using Maker = std::unique_ptr<Panel> (*)();

    /// From now on the item at that address is made as a `T`, also inside other components. A later binding replaces an earlier one.
    template <class T>
    static void SetPackageItemExtension(std::string_view url) {
        SetPackageItemExtension(url, []() -> std::unique_ptr<Panel> { return std::make_unique<T>(); });
    }
    static void SetPackageItemExtension(std::string_view url, Maker make);

    /// Binds each class to its own `URL`.
    template <class... T>
    static void Bind() {
        (SetPackageItemExtension<T>(T::URL), ...);
    }

    /// Both throw `DataError` when there is no such component, or when it is malformed.
    static Ref<Panel> Create(std::string_view url);
    static Ref<Panel> Create(std::string_view packageName, std::string_view componentName);

    /// Also throws when the component is not bound to a `T`.
    template <class T>
    static Ref<T> CreateAs(std::string_view url) {
        const Ref<Panel> made = Create(url);
        if (!made.As<T>()) RefuseUnbound(*made, url, typeid(T));
        return made.As<T>();
    }

    /// Null when nothing is bound to that address.
    static Maker FindExtension(std::string_view url);

private:
    [[noreturn]] static void RefuseUnbound(Panel& made, std::string_view url, const std::type_info& wanted);
};

} // namespace engine::ui
