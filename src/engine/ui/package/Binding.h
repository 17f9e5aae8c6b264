#pragma once

#include "engine/ui/motion/Controller.h"
#include "engine/ui/motion/Transition.h"
#include "engine/ui/package/Factory.h"

namespace engine::ui {

/// The base of a class that is bound to a component. `Self` names the component in a `static constexpr std::string_view URL`.
template <class Self, class Base = Panel>
class Binding : public Base {
public:
    static Ref<Self> CreateInstance() { return Factory::CreateAs<Self>(Self::URL); }
};

/// A field of a bound class that holds its child, controller or transition of that name: `Child<Text> txtTime{this, "txtTime"};`.
/// It is filled before `ConstructFromXML`. A missing one is logged as an error and stays empty; one of another kind throws.
template <class T>
class Child : public Ref<T> {
public:
    Child(Panel* owner, const char* name) {
        using Kind = Panel::Field::Kind;
        const Kind kind = std::is_same_v<T, Controller>   ? Kind::Controller
                          : std::is_same_v<T, Transition> ? Kind::Transition
                                                          : Kind::Widget;
        owner->_fields.push_back({name, this, &Fill, kind});
    }

private:
    static bool Fill(void* field, Object& found) {
        Ref<T>& self = *static_cast<Child*>(field);
        self = dynamic_cast<T*>(&found);
        return self.get() != nullptr;
    }
};

} // namespace engine::ui
