#pragma once

#include "services/ads/ADExternalHandleDef.h"
#include "services/ads/layer/AdCfg.h"
#include "services/ads/layer/AdRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pumvale {

enum class AD_UNIT_STATE { INIT, LOADING, LOADED, ERROR, SHOWUP, IMPRESSION, CLOSED };

/// One ad unit of the network and how far it has got. A subclass drives the network and reports back through the result steps.
class ADUnitBase : public engine::Object {
public:
    /// By `AD_CHANNEL`.
    static constexpr std::string_view AD_CHANNEL_NAME[] = {"admob", "huawei",   "maxapplovin", "vivorpk", "opporpk", "huaweirpk", "tiktok",
                                                           "topon", "minigame", "oppoapk",     "vivoapk", "gdrpk",   "drovix"};

    static void BuildUnits(const std::vector<AdUnitRawData>& records);
    static ADUnitBase* FetchUnit(std::string_view name) { return _dictUnit.Find(name); }
    static const AdRegistry<ADUnitBase>& units() { return _dictUnit; }
    static void ClearUnits();

    // All three are called through the layer's main-thread hook, never from inside a result step.
    ADExternalHandleDef::calleeUnitBack calleeClose, calleeFail;
    /// Called once, when the load that it was set for ends in any way.
    engine::Delegate<void(ADUnitBase&)> calleeLoadFeedback;

    std::string devLastError;
    double devLoadSec = 0;

    void InitUint(const AdUnitRawData& info);

    const std::string& code() const { return _code; }
    AD_TYPE type() const { return _type; }
    AD_UNIT_STATE state() const { return _curState; }
    /// The group whose show has not been answered yet, if any.
    const std::string& lastGroupShown() const { return _lastGroupShown; }

    bool isInit() const { return _curState == AD_UNIT_STATE::INIT; }
    bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
    bool isAvaiable() const { return IsUnitAvaiable(); }
    bool failed() const { return _curState == AD_UNIT_STATE::ERROR; }
    bool invalidate() const { return failed() || _curState == AD_UNIT_STATE::CLOSED; }
    bool showing() const { return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION; }
    /// It failed too recently to be asked again.
    bool onReqCD() const;
    bool isLoadOvertime() const;
    bool canVideoReward() const { return _canBeRewared; }

    virtual void Dispose();
    virtual bool occupied() const { return false; }
    /// Joins the request queue, which calls `LoadAd` in its turn.
    virtual void Request(bool isBackUp, int gameName);
    virtual void LoadAd();
    virtual void RebuildRawUnit();
    virtual void DisposeRawUnit();
    virtual void Show();
    virtual bool IsUnitAvaiable() const { return _curState == AD_UNIT_STATE::LOADED; }

    void OnRequest(bool isBackUp, int gameName);
    void GroupShow(const std::string& group, const std::string& sceneName);
    void DetectRequestConflict() const;
    void RestoreState() { _curState = _preState; }

    // The result steps.
    void OnLoaded();
    /// Of a load or of a show.
    void OnError(const std::string& errorMsg);
    void OnImpression();
    void OnClick() const;
    void OnVideoReward();
    /// `paidValue` is in millionths of the currency.
    void OnPaid(int paidType, std::int64_t paidValue) const;
    void OnClose();
    /// The application quits under this show, so no close will come for it and no frame will follow. A video that has earned its
    /// reward ends now as `OnClose` would end it, its callbacks run at once; any other show is left to end with the application.
    void CloseAtQuit();

protected:
    void OnLoadFeedback();

    /// The network's id for this unit.
    std::string _key;
    /// It disposes of itself after its next result.
    bool _abandoned = false;

private:
    static constexpr double NEVER = -1;

    void Report(AdEvent event) const;
    void RecordClose();
    /// The part of a close that the show's owners hear of.
    void HandOverClose();
    void ForgetShow();

    static AdRegistry<ADUnitBase> _dictUnit;

    AD_CHANNEL _ch = AD_CHANNEL::NONE;
    AD_TYPE _type = AD_TYPE::NONE;
    std::string _code, _strCh;
    int _gameName = -1;
    AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT, _preState = AD_UNIT_STATE::INIT;
    float _reqItvSec = 0;
    double _reqStartTime = NEVER, _lastErrorTime = NEVER, _lastLoadedTime = NEVER;
    bool _canBeRewared = false;
    std::string _lastGroupShown, _lastSceneShown;
};

} // namespace pumvale
