#pragma once

#include "engine/base/Delegate.h"

#include <functional>
#include <utility>

namespace pumvale::ThirdSdk {

using ThirdEventMainThread = std::function<void(engine::Action)>;

/// The outside services' way onto the main thread. It may be used from any thread; until `mainThread` is set, everything is dropped.
class ThirdThread {
public:
    static ThirdThread& inst();

    ThirdEventMainThread mainThread;

    void MainThreadRun(std::function<void()> action) const;

    template <class T>
    void MainThreadRun(engine::Delegate<void(const T&)> callback, T cbParam) const {
        if (!callback.empty()) MainThreadRun([callback = std::move(callback), cbParam = std::move(cbParam)] { callback(cbParam); });
    }

private:
    ThirdThread() = default;
};

} // namespace pumvale::ThirdSdk
