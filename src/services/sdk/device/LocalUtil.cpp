/*
 * Answers questions about the device and paces the repeated requests for leave to track. The
 * country code and advertising id go through AskDevice, so a standard exception becomes an empty
 * string, while the language, system version and build are read directly and let one through. The
 * static retry count links the two retry steps: the handler of an answer raises it, and the delay
 * is computed from it.
 */
#include "services/sdk/device/LocalUtil.h"

#include "engine/scene/Component.h"
#include "services/sdk/device/AskDevice.h"
#include "services/sdk/inner/InnerSdk.h"

namespace pumvale::ThirdInnerSdk {

namespace {
constexpr float RETRY_STEP_SEC = 0.5f;

engine::Routine RetryAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    LocalUtil::RequestIDFAPermission(LocalUtil::rootObj->object());
}
} // namespace

std::string LocalUtil::CurCountryCode() {
    return AskDevice({}, &platform::Device::countryCode);
}

std::string LocalUtil::CurFixedCountryCode() {
    const std::string code = CurCountryCode();
    // The language table may have no entry either, so the result can still be empty.
    return code.empty() ? Lang2CountryCode() : code;
}

std::string LocalUtil::Lang2CountryCode() {
    static const StringMap countries{{"zh-Hans", "CN"}, {"zh-Hant", "TW"}, {"ko", "KR"}, {"pt", "BR"}, {"ru", "RU"}};
    // The match is exact: "pt" gives "BR", while a language outside the table, such as "en", gives
    // an empty string.
    const auto found = countries.find(platform::services().device->language());
    return found == countries.end() ? "" : found->second;
}

std::string LocalUtil::GetAdvertisingId() {
    return AskDevice({}, &platform::Device::advertisingId);
}

std::string LocalUtil::GetOSVersion() {
    return platform::services().device->osVersion();
}

std::string LocalUtil::GetOSBuild() {
    return platform::services().device->osBuild();
}

void LocalUtil::onReqIDFAPermissionCallback(bool isPermission, bool needRetry) {
    // From a count of 0, three retryable refusals each raise the retry event, and a fourth
    // completes with false. A grant, or a refusal that needs no retry, completes at once.
    if (!isPermission && needRetry && retryCnt < MAX_RETRY_CNT) {
        ++retryCnt;
        Raise(TET_IDFA_PERMISSION_RETRY);
    } else {
        Raise(TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, isPermission);
    }
}

void LocalUtil::RequestDelayRetryIDFAPermission() {
    // The wait grows with the count: 0.5, 1.0, then 1.5 seconds. Without a host no routine is
    // started.
    if (rootObj) rootObj->StartRoutine(RetryAfter(static_cast<float>(retryCnt) * RETRY_STEP_SEC));
}

} // namespace pumvale::ThirdInnerSdk
