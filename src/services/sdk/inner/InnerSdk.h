#pragma once

#include "services/sdk/ThirdSDK.h"

/// The managers behind the facade, and the shorthand that they share.
namespace pumvale::ThirdInnerSdk {

using ThirdSdk::StringMap;
using ThirdSdk::ThirdEvent;
using enum THIRD_EVENT_TYPE;

/// Runs the action on the main thread, after whatever is queued already. Safe on any thread.
inline void Queue(std::function<void()> action) {
    ThirdSdk::ThirdThread::inst().MainThreadRun(std::move(action));
}

/// Safe on any thread.
inline void Raise(THIRD_EVENT_TYPE eventType, engine::Json param = {}) {
    ThirdEvent::inst().SendEvent(eventType, std::move(param));
}

/// Empty for a value that is no text.
inline std::string TextOf(const engine::Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

/// An event's parameters, of which there may be none.
inline engine::Json::Members MembersOf(const engine::Json& dicParam) {
    return dicParam.IsNull() ? engine::Json::Members() : dicParam.AsObject();
}

} // namespace pumvale::ThirdInnerSdk
