/*
 * Turns the game's requests, made by placement name, into calls on the scenes and units of the
 * advert layer. Deployment comes first and has a fixed order: the text is parsed into _cfgAd, the
 * network is started, and then the placements are built from the same _cfgAd. Afterwards each
 * request looks its scene up by name, while the banner calls and the quit go straight to the
 * units.
 */
#include "services/ads/ADTrader.h"

#include "engine/base/Fields.h"
#include "services/ads/broker/GgoAdBroker.h"
#include "services/ads/layer/ADCenter.h"
#include "services/ads/layer/ADSceneBase.h"
#include "services/ads/layer/ADUnitBase.h"
#include "services/ads/layer/ADUtil.h"
#include "services/ads/layer/IBanner.h"

namespace pumvale {

using namespace ADExternalHandleDef;

namespace {
enum class Banners { All, Showing };

// Units of other formats fail the cast and are skipped. Showing limits the call to banners that
// are on the screen at this moment.
void ForEach(Banners which, void (IBanner::*operation)()) {
    for (const auto& [code, unit] : ADUnitBase::units()) {
        auto* banner = dynamic_cast<IBanner*>(unit.get());
        if (banner && (which == Banners::All || unit->showing())) (banner->*operation)();
    }
}
} // namespace

ADTrader& ADTrader::inst() {
    static ADTrader instance;
    return instance;
}

void ADTrader::Deploy(const std::string& cfgJson) {
    _strCacheTest = cfgJson;
    ReadCfg();
    InitMobs();
    ADCenter::DeployAd(_cfgAd);
}

void ADTrader::DeployAsync(const std::string& cfgJson, engine::Action calleeClose) {
    // The text is kept in the member because the jobs may run after this call has returned and
    // cfgJson is gone. The jobs depend on one another, so the hook has to run them in the order in
    // which they are pushed, and ADUtil::Init has to have set it before.
    _strCacheTest = cfgJson;
    ADUtil::calleePipleInvoke([] { inst().ReadCfg(); });
    ADUtil::calleePipleInvoke([] { inst().InitMobs(); });
    ADUtil::calleePipleInvoke([] { ADCenter::DeployAd(inst()._cfgAd); });
    ADUtil::calleePipleInvoke(std::move(calleeClose));
}

void ADTrader::ReadCfg() {
    // Unknown fields are ignored, so a configuration may carry more than AdCfg declares. Malformed
    // text throws before FormatAdCfg is reached.
    _cfgAd = engine::FromJsonText<AdCfg>(_strCacheTest, "advert configuration", engine::UnknownFields::Ignore);
    ADUtil::FormatAdCfg(_cfgAd);
}

void ADTrader::InitMobs() {
    GgoAdBroker::InitMob(_cfgAd);
}

bool ADTrader::IsAvaiable(std::string_view name) const {
    const ADSceneBase* scene = ADSceneBase::FetchScene(name);
    return scene && scene->isAvaiable();
}

void ADTrader::Load(std::string_view sceneName) {
    if (ADSceneBase* scene = ADSceneBase::FetchScene(sceneName)) scene->Load();
}

void ADTrader::Show(std::string_view sceneName, calleeBool2Void calleeVideoClose) {
    if (ADSceneBase* scene = ADSceneBase::FetchScene(sceneName))
        scene->Show(std::move(calleeVideoClose));
    else
        calleeVideoClose(false);
}

void ADTrader::Show(std::string_view sceneName, calleeVoid2Void calleeClose) {
    // The wrapper takes the place of a video callback and drops the reward flag, so both kinds of
    // advert share one path.
    Show(sceneName, calleeBool2Void::Unowned([calleeClose = std::move(calleeClose)] { calleeClose(); }));
}

void ADTrader::ShowNative(std::string_view sceneName, const calleeFetchNative2Show& calleeShowNative) {
    if (ADSceneBase* scene = ADSceneBase::FetchScene(sceneName)) scene->ShowNative(calleeShowNative);
}

void ADTrader::OnAppQuit() {
    // Every unit is told, whatever its format; what closing at quit means is left to the unit.
    for (const auto& [code, unit] : ADUnitBase::units()) unit->CloseAtQuit();
}

void ADTrader::ShowBanner(std::string_view) {
    ForEach(Banners::Showing, &IBanner::ShowBanner);
}

void ADTrader::HideBanner(std::string_view) {
    ForEach(Banners::Showing, &IBanner::HideBanner);
}

void ADTrader::ShowCollapsibleBanner(std::string_view) {
    // Unlike ShowBanner, this also reaches banners that are not showing.
    ForEach(Banners::All, &IBanner::ShowCollapsibleBanner);
}

void ADTrader::HideCollapsibleBanner(std::string_view) {
    ForEach(Banners::All, &IBanner::HideCollapsibleBanner);
}

} // namespace pumvale
