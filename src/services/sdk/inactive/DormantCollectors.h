#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "foundation/base/SingletonBase.h"
#include "services/sdk/ServiceCfg.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Two collectors that nothing starts, and their records.
namespace pumvale::ThirdInnerSdk {

struct GoogleConfigProjectData {
    std::string project_id;
};

struct GoogleConfigData {
    GoogleConfigProjectData project_info;
};

class CollectPostMono final : public engine::Component {};

/// Would report once on each install. It knows when that is due, but sends nothing.
class CollectInfomationManager final : public SingletonBase<CollectInfomationManager> {
public:
    const std::string postUrl = ServiceCfg::Load().installInfoUrl;
    std::string projectName, firebaseInstId;
    engine::Ref<CollectPostMono> postMono;
    std::uint32_t firstAwake = 0;
    std::uint32_t collectInitTime = 0;

    void InitStartTime();
    bool IsCanSend() const;

    void Init(engine::SceneObject& /*rootObj*/) {}
    void OnActive() {}
    void OnFirebaeInitCompleteEvent(const engine::Json&) {}
    void OnFirebaseGetInstanceIdEvent(const engine::Json&) {}
    void SendCollectInfo() {}
    void LoadProjectName() {}

private:
    friend SingletonBase;
    CollectInfomationManager() = default;
};

struct AdProfileInfo {
    int adShowCnt = 0;
};

struct AdShowSendEventParam {
    int adType = 0;
    int checkAdCnt = 0;
    std::string eventName;
};

/// Would send an event after so many adverts, but counts none.
class AdProfileManager final : public SingletonBase<AdProfileManager>, public engine::Object {
public:
    bool isInitComplete = false;
    std::map<std::string, AdProfileInfo> dicAdProfileInfo;
    std::vector<AdShowSendEventParam> lstSendEventParam;

    void InitControl();
    void SendAdShowEvent(const std::string& eventName);

    void Init() {}
    void LoadAdSaveProfileInfo() {}
    void OnAdMobAdShowEvent(const engine::Json&) {}
    void CheckSendAdShowEvent() {}
    void AddAdShowSentEventParam(int /*adType*/, int /*adCnt*/, const std::string& /*eventName*/) {}
    int GetAdShowCnt(int /*adType*/) const { return 0; }

private:
    friend SingletonBase;
    AdProfileManager() = default;
};

} // namespace pumvale::ThirdInnerSdk
