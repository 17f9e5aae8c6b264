#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

/// The value of any attribute.
struct Value {
    Vec4 numbers{0};
    std::string text{};
};

/// An attribute of one kind of widget, as the XML, controllers and transitions reach it.
struct Property {
    std::string_view name;
    /// There are values between two of its values.
    bool blends;
    bool (*fits)(const Object& target);
    /// Throws `std::invalid_argument`, saying what it expected.
    Value (*parse)(const Object& target, std::string_view text);
    Value (*get)(const Object& target);
    void (*set)(Object& target, const Value& value);
};

/// One attribute of one widget, or the page of one controller. Once the target is gone it does nothing.
struct Slot {
    Ref<Object> target;
    const Property* property = nullptr;

    /// `name` is an attribute of `target`, or a controller of it.
    static std::optional<Slot> Find(Object& target, std::string_view name);

    Value Parse(std::string_view text) const { return property->parse(*target, text); }
    Value Get() const { return target ? property->get(*target) : Value(); }
    void Set(const Value& value) const {
        if (target) property->set(*target, value);
    }
};

} // namespace engine::ui
