#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Component.h"

namespace pumvale {

/// The base of a component that can be reached as `T::inst()` from its waking until its end. Overrides call the base's steps.
template <class T>
class SingletonMonoBase : public engine::Component {
public:
    /// Null while there is none.
    static engine::Ref<T> inst() { return _inst; }

    void Describe(engine::Fields& field) override { field("_isHegemony", _isHegemony); }

protected:
    /// The last to wake wins, unless it is exclusive: then a later copy ends here, which a subclass sees by `alive()`.
    void OnWake() override {
        T* const self = static_cast<T*>(this);
        if (_isHegemony && _inst && _inst != self) return object().DestroyImmediate();
        _inst = self;
        if (_isHegemony) object().KeepAcrossLoads();
    }

    void OnDestroy() override {
        if (_inst == static_cast<T*>(this)) _inst = nullptr;
    }

    /// Exclusive: the first instance outlives scene loads, and later ones destroy their objects.
    bool _isHegemony = false;

private:
    static inline engine::Ref<T> _inst;
};

} // namespace pumvale
