/*
 * Tracks one unit from request through load, show and close, and reports each stage to the data
 * collector. Request marks it LOADING and queues it, LoadAd starts the clock, and the result steps
 * move the state on as the network answers. State changes at once, but listeners are called
 * through the main-thread hook, so the show's group, scene and reward must be kept until they have
 * run. ForgetShow then clears them.
 */
#include "services/ads/layer/ADUnitBase.h"

#include "services/ads/layer/ADUtil.h"
#include "services/ads/layer/AdMonitor.h"
#include "services/ads/layer/AdReqCenter.h"
#include "services/sdk/AdEvent.h"

#include <utility>

namespace pumvale {

namespace {
constexpr double MICROS_PER_UNIT = 1'000'000;

double Now() {
    return ADUtil::realtimeSinceStartup;
}
} // namespace

AdRegistry<ADUnitBase> ADUnitBase::_dictUnit;

void ADUnitBase::BuildUnits(const std::vector<AdUnitRawData>& records) {
    ClearUnits();
    // A record for which no unit can be made is left out, and groups that name it skip it.
    for (const AdUnitRawData& record : records)
        if (auto unit = ADUtil::GenUnit(record)) _dictUnit.Add(record.code, std::move(unit));
}

void ADUnitBase::ClearUnits() {
    for (const auto& [code, unit] : _dictUnit) {
        // The unit leaves the queue before it is disposed of, so that its turn cannot come
        // afterwards.
        AdReqCenter::inst().CancelAdInPending(code);
        unit->Dispose();
    }
    _dictUnit.Clear();
}

void ADUnitBase::InitUint(const AdUnitRawData& info) {
    _curState = _preState = AD_UNIT_STATE::INIT;
    _ch = info.adChannel;
    // The channel is used as an index, so it must be one that has a name in the table.
    _strCh = AD_CHANNEL_NAME[static_cast<int>(_ch)];
    _type = info.adType;
    _code = info.code;
    _key = info.unit;
    _reqItvSec = info.reqcd;
}

bool ADUnitBase::onReqCD() const {
    // With a cool-down of 30 seconds, a failure at 100 blocks requests until 130. Without the
    // NEVER test, a fresh unit would seem to have failed at -1 and be blocked just after start.
    return _lastErrorTime != NEVER && Now() - _lastErrorTime < _reqItvSec;
}

bool ADUnitBase::isLoadOvertime() const {
    return isLoading() && ADUtil::IsUnitLoadOvertime(_reqStartTime);
}

void ADUnitBase::Dispose() {
    calleeClose.Clear();
    calleeFail.Clear();
    calleeLoadFeedback = nullptr;
}

void ADUnitBase::Request(bool isBackUp, int gameName) {
    // The unit is marked first, because OnRequest resets the start time and would wipe out one set
    // by a load that the queue began at once.
    OnRequest(isBackUp, gameName);
    AdReqCenter::inst().LoadAd(_code);
}

void ADUnitBase::OnRequest(bool /*isBackUp*/, int gameName) {
    _gameName = gameName;
    _reqStartTime = NEVER; // Waiting in the queue does not count towards the time-out, whenever the last load began.
    // The state before the request is kept for RestoreState: a CLOSED unit that is requested and
    // then restored is CLOSED again.
    _preState = std::exchange(_curState, AD_UNIT_STATE::LOADING);
}

void ADUnitBase::DetectRequestConflict() const {
    if (isLoading()) Report({.strEvent = AD_UNIT_EVT::ERROR, .reason = "Request On Loading"});
}

void ADUnitBase::LoadAd() {
    _reqStartTime = Now();
    Report({.strEvent = AD_UNIT_EVT::REQUEST, .game = _gameName});
}

void ADUnitBase::RebuildRawUnit() {
    _curState = _preState = AD_UNIT_STATE::INIT;
}

void ADUnitBase::DisposeRawUnit() {
    _curState = AD_UNIT_STATE::CLOSED;
}

void ADUnitBase::OnLoaded() {
    _curState = AD_UNIT_STATE::LOADED;
    OnLoadFeedback();
    _lastLoadedTime = Now();
    // A load is timed and reported once. Started at 100 and ended at 103.5, it gives 3.5 seconds;
    // a further result without a new LoadAd finds NEVER and is not reported.
    if (_reqStartTime != NEVER) {
        devLoadSec = Now() - std::exchange(_reqStartTime, NEVER);
        Report({.strEvent = AD_UNIT_EVT::LOADED, .loadSec = devLoadSec});
    }
    if (_abandoned) Dispose();
}

void ADUnitBase::OnError(const std::string& errorMsg) {
    // This must be asked before the state becomes ERROR, or the monitor would not hear that a
    // failed show is over.
    if (showing()) AdMonitor::OnUnitClose(_type, false);
    _curState = AD_UNIT_STATE::ERROR;
    devLastError = errorMsg;
    _lastErrorTime = Now();
    OnLoadFeedback();
    if (!errorMsg.empty()) Report({.strEvent = AD_UNIT_EVT::ERROR, .reason = errorMsg});
    if (_abandoned) Dispose();
    // Groups compare lastGroupShown with their own code to tell whether their show failed, so the
    // show is forgotten after they have been called.
    ADUtil::calleeMainThread({this, [this] {
                                  calleeFail(*this);
                                  ForgetShow();
                              }});
}

void ADUnitBase::OnLoadFeedback() {
    // The feedback is taken out before it is posted, so one set for the next load is neither
    // overwritten nor called early.
    if (const auto feedback = std::exchange(calleeLoadFeedback, nullptr))
        ADUtil::calleeMainThread({this, [this, feedback] { feedback(*this); }});
}

void ADUnitBase::GroupShow(const std::string& group, const std::string& sceneName) {
    // The names are set before Show, since a show that fails at once still has to find its way
    // back to the group.
    _lastGroupShown = group;
    _lastSceneShown = sceneName;
    Show();
}

void ADUnitBase::Show() {
    _curState = AD_UNIT_STATE::SHOWUP;
    _canBeRewared = false;
    AdMonitor::OnUnitShow(_type);
}

void ADUnitBase::OnImpression() {
    _curState = AD_UNIT_STATE::IMPRESSION;
    // Here loadSec carries the wait between load and impression: loaded at 100 and seen at 112
    // gives 12.
    Report({.strEvent = AD_UNIT_EVT::SHOWED,
            .loadSec = Now() - _lastLoadedTime,
            .game = ADUtil::calleeLastGameName(),
            .scene = _lastSceneShown,
            .group = _lastGroupShown,
            .adType = static_cast<int>(_type)});
}

void ADUnitBase::OnClick() const {
    Report({.strEvent = AD_UNIT_EVT::CLICKED});
}

void ADUnitBase::OnVideoReward() {
    // A repeated reward callback within one show is ignored, as Show resets the flag and the first
    // call sets it.
    if (!std::exchange(_canBeRewared, true)) ADUtil::calleeVideoRewardEarned();
}

void ADUnitBase::OnPaid(int paidType, std::int64_t paidValue) const {
    Report({.strEvent = AD_UNIT_EVT::PAID,
            .game = _gameName,
            .scene = _lastSceneShown,
            .group = _lastGroupShown,
            .adType = static_cast<int>(_type),
            .paidType = paidType,
            .paidValue = static_cast<double>(paidValue) / MICROS_PER_UNIT});
}

void ADUnitBase::OnClose() {
    RecordClose();
    ADUtil::calleeMainThread({this, &ADUnitBase::HandOverClose});
}

void ADUnitBase::CloseAtQuit() {
    // A show without a reward stays as it is. For an earned one the hand-over runs directly, since
    // a posted call would need another frame.
    if (!showing() || !_canBeRewared) return;
    RecordClose();
    HandOverClose();
}

void ADUnitBase::RecordClose() {
    _curState = AD_UNIT_STATE::CLOSED;
    AdMonitor::OnUnitClose(_type, _canBeRewared);
    Report({.strEvent = AD_UNIT_EVT::CLOSE, .game = _gameName});
}

void ADUnitBase::HandOverClose() {
    // Listeners read the reward and the group from the unit, so they come before ForgetShow, and
    // disposal, which clears them, comes last.
    calleeClose(*this);
    ForgetShow();
    if (_abandoned) Dispose();
}

void ADUnitBase::ForgetShow() {
    _canBeRewared = false;
    _lastGroupShown.clear();
    _lastSceneShown.clear();
}

void ADUnitBase::Report(AdEvent event) const {
    event.source = _strCh;
    event.unit = _code;
    ADUtil::calleeADDataCollect(event);
}

} // namespace pumvale
