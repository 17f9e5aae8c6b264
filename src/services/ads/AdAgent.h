#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace pumvale {

class IFBNativeBannerHolder;
struct AdEvent;

/// Starts the advert layer, winds its clock and answers its questions about the game. The first one lives for the whole run.
class AdAgent final : public engine::Component {
public:
    static engine::Ref<AdAgent> inst() { return _inst; }

    int lastJoinGame = 0;

    /// Deploys the advert configuration and starts the network. Only the first call acts.
    void InitAd();
    /// Starts the check that keeps the idle interstitial loaded. Only the first call acts.
    void AppStart();
    void CloseAllBanner();

    std::shared_ptr<IFBNativeBannerHolder> FetchNativeBannerHolder() const { return _fbNativeBannerHolder; }
    void SetNativeBannerHolder(std::shared_ptr<IFBNativeBannerHolder> holder) { _fbNativeBannerHolder = std::move(holder); }

    /// A collector that only logs.
    static void CollectAdData(const AdEvent& event);

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    void OnAdInitComplete();
    int FetchLastGameName() const { return lastJoinGame; }
    static void ShowOnce4DailySave(const std::string&) {}
    static int DailyShowCnt(const std::string&) { return 0; }
    static bool NeedTrapNativeInterstitial();
    static void OnNativeInterstitialCatchOnce() {}

    static inline engine::Ref<AdAgent> _inst;
    bool _isStart = false;
    bool _hasInit = false;
    std::shared_ptr<IFBNativeBannerHolder> _fbNativeBannerHolder;
};

} // namespace pumvale
