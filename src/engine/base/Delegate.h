#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

/// A callback that knows whom it belongs to. It is skipped once its target is gone, and calling an empty one does nothing.
///
///     {this, &Door::Open}      a target and a member function; equal to any other made of the same two
///     {this, [this] { ... }}   a lambda and its owner; equal only to its own copies
///     &Tips::Refresh           a static function, or a lambda that captures nothing
///
/// The function may leave out all the arguments if it has no use for them.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F, class... Bound>
    static constexpr bool fits = std::is_invocable_r_v<R, F&, Bound..., Args...> || std::is_invocable_r_v<R, F&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class M, class C>
        requires std::is_function_v<M> && fits<M C::*, C*> Delegate(T* target, M C::*method)
            : _owner(detail::HandleOf(target)), _owned(true) {
            using Bound = std::pair<C*, M C::*>;
            _callable = std::make_shared<Holder<Bound, true>>(Bound{target, method});
        }

        template <class T, class F>
            requires std::is_class_v<F> && fits<F> Delegate(T* owner, F function)
                : _callable(std::make_shared<Holder<F, false>>(std::move(function))), _owner(detail::HandleOf(owner)), _owned(true) {}

            template <class T, class F>
            Delegate(const Ref<T>& target, F function) : Delegate(target.get(), std::move(function)) {}

            template <class F>
                requires(std::is_pointer_v<F> || std::is_empty_v<F>)
            &&fits<F> Delegate(F function) : _callable(std::make_shared<Holder<F, false>>(function)) {}

            /// A lambda without an owner, for one that captures only values and `Ref`s.
            template <class F>
            static Delegate Unowned(F function) {
                Delegate result;
                result._callable = std::make_shared<Holder<F, false>>(std::move(function));
                return result;
            }

            /// Nothing was ever bound. Unlike the test for life below, this is safe on any thread.
            bool empty() const {
                return !_callable;
            }
            /// Something is bound and its target is alive.
            explicit operator bool() const {
                return _callable && (!_owned || _owner.alive());
            }
            Handle owner() const {
                return _owner;
            }

            R operator()(Args... args) const {
                if (!*this) return R();
                const auto callable = _callable; // The call may assign to this very delegate.
                return callable->Call(std::forward<Args>(args)...);
            }

            friend bool operator==(const Delegate& a, const Delegate& b) {
                if (a._callable == b._callable) return true;
                return a._callable && b._callable && a._owner == b._owner && a._callable->Equals(*b._callable);
            }

        private:
            struct Callable {
                virtual ~Callable() = default;
                virtual R Call(Args... args) = 0;
                virtual bool Equals(const Callable& other) const = 0;
            };

            template <class F, bool isMethod>
            struct Holder final : Callable {
                explicit Holder(F held) : function(std::move(held)) {}

                R Call([[maybe_unused]] Args... args) override {
                    if constexpr (isMethod) {
                        if constexpr (std::is_invocable_v<typename F::second_type, typename F::first_type, Args...>)
                            return static_cast<R>((function.first->*function.second)(std::forward<Args>(args)...));
                        else
                            return static_cast<R>((function.first->*function.second)());
                    } else if constexpr (std::is_invocable_v<F&, Args...>) {
                        return static_cast<R>(function(std::forward<Args>(args)...));
                    } else {
                        return static_cast<R>(function());
                    }
                }

                bool Equals([[maybe_unused]] const Callable& other) const override {
                    if constexpr (isMethod || std::is_pointer_v<F>)
                        return typeid(other) == typeid(Holder) && static_cast<const Holder&>(other).function == function;
                    else
                        return false;
                }

                F function;
            };

            std::shared_ptr<Callable> _callable;
            Handle _owner;
            bool _owned = false;
};

using Action = Delegate<void()>;

} // namespace engine
