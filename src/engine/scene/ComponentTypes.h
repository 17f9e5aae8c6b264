#pragma once

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The components that scenes and prefabs can name, each under the name of its class.
class ComponentTypes {
public:
    struct Type {
        std::unique_ptr<Component> (*make)();
        /// True also for a subclass.
        bool (*matches)(const Component&);
    };

    template <class... T>
    static void Add() {
        (Add(TypeName(typeid(T)), Type{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                       [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }}),
         ...);
    }

    static const Type* Find(std::string_view name);

private:
    static void Add(std::string name, Type type);
};

} // namespace engine
