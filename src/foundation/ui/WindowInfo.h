#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/ui/widgets/Panel.h"

#include <any>
#include <stdexcept>
#include <typeindex>

namespace pumvale {

class WindowExtend;

/// A window's id: a value of any enumeration. Two are equal only if type and value are.
class WindowKey {
public:
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    WindowKey(E id) : _type(typeid(E)), _value(static_cast<int>(id)), _name(engine::EnumName(id)) {}

    std::string name() const { return _name.empty() ? std::to_string(_value) : std::string(_name); }
    friend bool operator==(const WindowKey&, const WindowKey&) = default;

private:
    std::type_index _type;
    int _value;
    std::string_view _name;
};

/// The arguments for a window's constructor.
using WindowArgs = std::vector<std::any>;

namespace detail {
template <class T>
struct Passed {
    using Type = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
};
template <class T>
struct Passed<engine::Ref<T>> {
    using Type = T*;
};
/// How an argument travels, so that any text fits a string and a `Ref` fits a pointer.
template <class T>
using PassedAs = typename Passed<std::decay_t<T>>::Type;
} // namespace detail

/// A window class and the constructors by which it can be opened.
struct WindowClass {
    /// `Of<SettingWindow>()` has the one without arguments; others are listed as in `Of<FlashTipWindow, void(std::string)>()`.
    template <class Window, class First = void(), class... Others>
    static WindowClass Of() {
        return {typeid(Window), [](const WindowArgs& values) -> WindowExtend& {
                    WindowExtend* made = Construct<Window>(values, std::add_pointer_t<First>());
                    ((made = made ? made : Construct<Window>(values, std::add_pointer_t<Others>())), ...);
                    if (!made) throw std::invalid_argument(engine::TypeName(typeid(Window)) + " has no constructor for these arguments");
                    return *made;
                }};
    }

    std::type_index type;
    WindowExtend& (*create)(const WindowArgs& values);

private:
    template <class Window, class... Args>
    static WindowExtend* Construct(const WindowArgs& values, void (*)(Args...)) {
        if (values.size() != sizeof...(Args)) return nullptr;
        return [&]<std::size_t... i>(std::index_sequence<i...>)->WindowExtend* {
            if (((values[i].type() != typeid(detail::PassedAs<Args>)) || ...)) return nullptr;
            return engine::ui::Create<Window>(std::any_cast<detail::PassedAs<Args>>(values[i])...).get();
        }
        (std::index_sequence_for<Args...>());
    }
};

/// The bound class of a window's content pane.
struct SkinClass {
    template <class Skin>
    static SkinClass Of() {
        return {[]() -> engine::Ref<engine::ui::Panel> { return Skin::CreateInstance(); }};
    }

    engine::Ref<engine::ui::Panel> (*CreateInstance)();
};

/// A package's binder, as its `BindAll`.
using BinderClass = void (*)();

/// What is registered for one window id.
struct WindowInfo {
    WindowKey windowId;
    std::string packageName;
    BinderClass binderType;
    SkinClass skinType;
    WindowClass windowType;
    /// Any number of instances may live at once, and none counts as opening, opened or closing.
    bool multiOpen;
};

} // namespace pumvale
