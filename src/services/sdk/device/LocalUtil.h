#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace pumvale::ThirdInnerSdk {

using GetAppSetIdDelegate = engine::Delegate<void(const std::string& id)>;
using ReqIDFAPermissionCallback = engine::Delegate<void(bool isPermission, bool needRetry)>;

/// Hears the platform's answer to the question for the app-set id.
struct AndroidGetAppSetIdCallback {
    GetAppSetIdDelegate getCallback;

    void OnGetAppSetIdFinished(const std::string& id) const { getCallback(id); }
};

/// The device's country, advertising id and system.
class LocalUtil {
public:
    static constexpr int MAX_RETRY_CNT = 3;
    /// Hosts the wait before the leave to track is asked for again.
    static inline engine::Ref<engine::Component> rootObj;
    static inline int retryCnt = 0;

    /// Empty when the device cannot tell.
    static std::string CurCountryCode();
    /// Falls back on the language.
    static std::string CurFixedCountryCode();
    static std::string Lang2CountryCode();

    /// Empty when the device cannot tell.
    static std::string GetAdvertisingId();
    static std::string GetOSVersion();
    static std::string GetOSBuild();
    static void GetAppSetId(const GetAppSetIdDelegate& /*callback*/) {}

    static void RequestIDFAPermission(engine::SceneObject& /*rootObj*/) {}
    static void onReqIDFAPermissionCallback(bool isPermission, bool needRetry);
    static void RequestDelayRetryIDFAPermission();
};

} // namespace pumvale::ThirdInnerSdk
