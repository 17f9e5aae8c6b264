#pragma once

#include "services/ads/ADExternalHandleDef.h"
#include "services/ads/layer/AdCfg.h"

#include <string>
#include <string_view>

namespace pumvale {

/// The game's door into the advert layer. A name that no placement has is simply never ready.
class ADTrader {
public:
    static ADTrader& inst();

    bool hasInit() const { return _hasInit; }
    void InitAd() { _hasInit = true; }

    /// Starts the advert network and builds the placements. Throws when the text is no configuration.
    void Deploy(const std::string& cfgJson);
    /// The same, cut into jobs for the layer's pipeline hook.
    void DeployAsync(const std::string& cfgJson, engine::Action calleeClose);

    bool IsAvaiable(std::string_view name) const;
    void Load(std::string_view sceneName);

    /// Shows a video. Whatever happens, the callback is called exactly once, with true if the reward was earned.
    void Show(std::string_view sceneName, ADExternalHandleDef::calleeBool2Void calleeVideoClose);
    /// Shows an interstitial. Whatever happens, the callback is called exactly once.
    void Show(std::string_view sceneName, ADExternalHandleDef::calleeVoid2Void calleeClose = {});
    void ShowNative(std::string_view sceneName, const ADExternalHandleDef::calleeFetchNative2Show& calleeShowNative);
    /// The application quits: a video that has earned its reward and is still on the screen closes now, as the player would close it,
    /// and its callback pays before anything is saved for the last time. A video that has not earned it yet pays nothing.
    void OnAppQuit();

    // These reach every banner, whichever placement is named.
    void ShowBanner(std::string_view sceneName);
    void HideBanner(std::string_view sceneName);
    void ShowCollapsibleBanner(std::string_view sceneName);
    void HideCollapsibleBanner(std::string_view sceneName);

    void SetMaxSdkUserId(std::string_view) {}

private:
    ADTrader() = default;

    void ReadCfg();
    void InitMobs();

    bool _hasInit = false;
    AdCfg _cfgAd;
    std::string _strCacheTest;
};

} // namespace pumvale
