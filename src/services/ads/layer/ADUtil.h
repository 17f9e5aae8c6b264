#pragma once

#include "services/ads/ADExternalHandleDef.h"
#include "services/ads/layer/AdCfg.h"

#include <memory>
#include <string>
#include <string_view>

namespace pumvale {

/// The layer's toolbox: its clock, its name tables, and the hooks through which it reaches the game.
class ADUtil {
public:
    static constexpr int FACEBOOK_ERROR_REQ_CD = 35;

    /// The layer's clock, set every frame.
    static inline double realtimeSinceStartup = 0;

    static inline ADExternalHandleDef::calleeCollectAD calleeADDataCollect;
    static inline ADExternalHandleDef::calleeMainThread calleeMainThread;
    static inline engine::Event<> calleeMainTicker;
    static inline ADExternalHandleDef::calleeBool2Void calleeVideoStateChange;
    /// The video being shown has earned its reward, which its close will pay.
    static inline ADExternalHandleDef::calleeVoid2Void calleeVideoRewardEarned;
    static inline ADExternalHandleDef::calleeVoid2Int calleeLastGameName;
    static inline ADExternalHandleDef::calleeFetchMainCamera calleeFetchMainCamera;
    static inline ADExternalHandleDef::calleePipelineInovke calleePipleInvoke;
    static inline ADExternalHandleDef::calleeString2Int calleeDailyShowCnt;
    static inline ADExternalHandleDef::calleeStr2Void calleeShowOnce4DailySave;
    static inline ADExternalHandleDef::calleeVoid2Bool calleeNativeInterstitialTrap;
    static inline ADExternalHandleDef::calleeVoid2Void calleeNativeInterstitialCatchOnce;

    /// What a game with native adverts would tell the layer. Only the three hooks are used.
    struct Host {
        engine::Ref<engine::SceneObject> rootObj;
        engine::Ref<engine::Component> component;
        int screenWidth = 0, screenHeight = 0, dpi = 0, standDpi = 0, cutoutSize = 0;
        std::string countryCode;
        bool hiddenBanner = false;
        ADExternalHandleDef::calleeCollectAD collector;
        ADExternalHandleDef::calleeFetchFBBannerHolder fetchBannerHolder;
        ADExternalHandleDef::calleeMainThread threadMain;
        ADExternalHandleDef::calleeFetchMainCamera fetchMainCamera;
        ADExternalHandleDef::calleePipelineInovke pipelineInvoke;
    };

    static void Init(ADExternalHandleDef::calleeMainThread threadMain, ADExternalHandleDef::calleeFetchMainCamera fetchMainCamera,
                     ADExternalHandleDef::calleePipelineInovke pipelineInvoke);
    static void Init(const Host& host) { Init(host.threadMain, host.fetchMainCamera, host.pipelineInvoke); }
    static void OnUpdate(double secFromStar);

    /// Applies the country variants and the load time-out, and works out each unit's channel and type.
    static void FormatAdCfg(AdCfg& cfg);
    static AD_CHANNEL Name2AD_CHANNEL(std::string_view name);
    static AD_TYPE Name2AD_TYPE(std::string_view name);
    static bool ContainBanner(const AdGroupRawData& info);
    static bool ContainNative(const AdGroupRawData& info);
    /// Null for a channel or a format that this build cannot load.
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info);

    static bool IsUnitLoadOvertime(double startSec);
    static engine::Camera* validCamera4NativeAd() { return calleeFetchMainCamera(); }
    static int FetchDailyShowCntInScene(const std::string& sceneName, const std::string& groupName);
    static void ShowOnceInScene4DailySave(const std::string& sceneName, const std::string& groupName);
    /// The weightier of two load results: "add", then "cd", then "exist".
    static std::string_view GetSceneCheckResult(std::string_view newResult, std::string_view old);
    static void DefaultCollectAD(const AdEvent& event);
    static void CloseAllBanner();
    static void DevAdmobTestDevice(const std::string& device);

private:
    static void CountryDiffCvt(AdCfg& cfg);

    static inline float _unitLoadOvertimeSec = 60;
};

} // namespace pumvale
