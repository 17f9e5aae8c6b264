#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

template <class T>
Handle HandleOf(const T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Object, T>)
        return target->Object::handle();
    else
        return dynamic_cast<const Object&>(*target).handle();
}
} // namespace detail

/// A stored reference that reads as a pointer and turns null once its target is gone. Dereferencing a null one throws.
/// `T` is an `Object`, or an interface that an `Object` implements; it may be incomplete where the `Ref` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target), _handle(detail::HandleOf(target)) {}

        template <class U>
            requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

            template <class U>
                requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _target(other.get()), _handle(other.handle()) {}

                T* get() const {
                    return _handle.alive() ? _target : nullptr;
                }
                operator T*() const {
                    return get();
                }
                T& operator*() const {
                    return *operator->();
                }

                T* operator->() const {
                    if (!_handle.alive()) detail::ThrowNullRef(typeid(T*));
                    return _target;
                }

                /// The target as a derived class or an interface; null when it is gone or of another kind.
                template <class U>
                U* As() const {
                    return dynamic_cast<U*>(get());
                }

                /// The key to use in a map or a set: unlike the pointer, it stays the same when the target goes.
                Handle handle() const {
                    return _handle;
                }
                bool operator<(const Ref&) const = delete;

            private:
                T* _target = nullptr;
                Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
