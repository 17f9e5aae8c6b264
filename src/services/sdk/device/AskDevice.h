#pragma once

#include "platform/Device.h"
#include "platform/Services.h"

#include <exception>

namespace pumvale::ThirdInnerSdk {

/// The device's answer to a question, or `fallback` when it fails to give one.
template <class T, class... Params, class... Args>
T AskDevice(T fallback, T (platform::Device::*question)(Params...) const, Args... args) {
    try {
        return (*platform::services().device.*question)(args...);
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace pumvale::ThirdInnerSdk
