/*
 * Loads and shows through a list of interchangeable units, in their configured order.
 * Subscriptions in ADCenter tell which unit results concern this group: loading, showing or
 * finding a unit already busy makes one, and the unit's failure or close removes it. InitUnits
 * hooks those two events, which then drive the fallback to the next unit and answer the show's
 * callback through EndShow.
 */
#include "services/ads/layer/ADGroup.h"

#include "services/ads/layer/ADCenter.h"
#include "services/ads/layer/ADUtil.h"
#include "services/ads/layer/AdMonitor.h"
#include "services/ads/layer/NativeAd.h"

#include <span>

namespace pumvale {

namespace {
bool IsBusy(const ADUnitBase& unit) {
    return unit.isAvaiable() || unit.isLoading() || unit.showing();
}
} // namespace

AdRegistry<ADGroup> ADGroup::_dictGroup;

void ADGroup::BuildGroups(const std::vector<AdGroupRawData>& records) {
    ClearGroups();
    for (const AdGroupRawData& record : records) {
        auto group = ADUtil::ContainBanner(record) ? std::make_unique<BannerGroup>(record) : std::make_unique<ADGroup>(record);
        group->InitUnits();
        _dictGroup.Add(record.code, std::move(group));
        AdMonitor::OnGroupInit(record.cooldown);
    }
}

void ADGroup::ClearGroups() {
    for (const auto& [code, group] : _dictGroup) group->ReleaseUnits();
    _dictGroup.Clear();
}

void ADGroup::InitUnits() {
    for (const AdUnitBrief& brief : _info.units) {
        ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
        if (!unit) continue;
        _lstUnits.emplace_back(unit);
        unit->calleeFail += {this, &ADGroup::OnUnitFail};
        unit->calleeClose += {this, &ADGroup::OnUnitClose};
    }
}

void ADGroup::ReleaseUnits() {
    // The list is emptied as it is taken, so a second release finds nothing to unhook.
    for (ADUnitBase* unit : std::exchange(_lstUnits, {})) {
        // A unit can be gone already, because a new deployment clears the units before it releases
        // the old groups.
        if (!unit) continue;
        unit->calleeFail -= {this, &ADGroup::OnUnitFail};
        unit->calleeClose -= {this, &ADGroup::OnUnitClose};
    }
}

void ADGroup::Destroy() {
    ReleaseUnits();
    calleeClose = nullptr;
}

ADUnitBase* ADGroup::FirstReadyUnit() const {
    for (ADUnitBase* unit : _lstUnits)
        if (unit->isAvaiable()) return unit;
    return nullptr;
}

// A unit that is loaded, on show or loading within its time makes a new load needless, even if
// another group asked for it. The group subscribes to that unit, so it hears when the unit fails
// or is used up.
bool ADGroup::CheckGroup4Load() {
    for (const ADUnitBase* unit : _lstUnits) {
        if (!IsBusy(*unit) || unit->isLoadOvertime()) continue;
        ADCenter::Subscribe(code(), unit->code());
        return false;
    }
    return true;
}

std::string_view ADGroup::Load() {
    if (_lstUnits.empty() || !CheckGroup4Load()) return "exist";
    // The units still busy here are overdue loads. Skipping those and the ones cooling down leaves
    // a unit that can be asked.
    for (ADUnitBase* unit : _lstUnits) {
        if (unit->onReqCD() || unit->isLoadOvertime()) continue;
        InvokeUnitLoad(*unit);
        return "add";
    }
    return "cd";
}

void ADGroup::LoadAllUnits() {
    for (ADUnitBase* unit : _lstUnits)
        if (!unit->occupied() && !IsBusy(*unit) && !unit->onReqCD()) InvokeUnitLoad(*unit);
}

void ADGroup::InvokeUnitLoad(ADUnitBase& unit) {
    // Subscribing comes before the request, so that the result cannot arrive while the group is
    // not following the unit.
    ADCenter::Subscribe(code(), unit.code());
    unit.Request(false, -1);
}

bool ADGroup::StopFollowing(const ADUnitBase& unit) {
    const bool followed = ADCenter::HasSubscribe(code(), unit.code());
    ADCenter::UnSubscribe(code(), unit.code());
    return followed;
}

void ADGroup::OnUnitFail(ADUnitBase& unit) {
    if (StopFollowing(unit)) OnUnitLoadFail(unit);
    // This stands apart from the subscription: whoever waits for the show must get an answer. The
    // unit still knows its group here, as it forgets the show after this callback.
    if (unit.lastGroupShown() == code()) EndShow(false);
}

void ADGroup::OnUnitLoadFail(const ADUnitBase& failed) {
    // With units A, B and C, a failure of A while B cools down asks C. A failure of C leaves an
    // empty span and goes straight to CheckGroupFailed.
    const auto at = std::ranges::find(_lstUnits, &failed, &engine::Ref<ADUnitBase>::get);
    for (ADUnitBase* next : std::span(at + 1, _lstUnits.end())) {
        if (IsBusy(*next)) return;
        if (!next->onReqCD()) return InvokeUnitLoad(*next);
    }
    CheckGroupFailed();
}

void ADGroup::CheckGroupFailed() {
    // An earlier unit may still be ready, and then the group as a whole has not failed.
    if (!isAvaiable()) calleeFailed(code());
}

void ADGroup::Show(const std::string& sceneName) {
    ADUnitBase* unit = FirstReadyUnit();
    if (!unit) return;
    ADCenter::Subscribe(code(), unit->code());
    unit->GroupShow(code(), sceneName);
    AdMonitor::OnGroupShow(cooldown());
}

void ADGroup::OnUnitClose(ADUnitBase& unit) {
    if (!StopFollowing(unit)) return;
    if (unit.lastGroupShown() == code()) {
        AdMonitor::OnGroupClose(cooldown());
        EndShow(unit.canVideoReward());
    } else if (!isAvaiable()) {
        Load(); // Another group has used up the unit that this one was counting on.
    }
}

void ADGroup::EndShow(bool canVideoReward) {
    // The callback is cleared before it runs, because FetchSuitGroup passes over a group that
    // still holds one. The game can thus show this group again from inside the callback.
    std::exchange(calleeClose, nullptr)(canVideoReward);
}

INativeUnit* ADGroup::FetchAvaiableNativeUnit() const {
    return dynamic_cast<INativeUnit*>(FirstReadyUnit());
}

AD_UNIT_STATE ADGroup::DevFetchState() const {
    if (isAvaiable()) return AD_UNIT_STATE::LOADED;
    return _lstUnits.empty() ? AD_UNIT_STATE::INIT : _lstUnits.back()->state();
}

ADUnitBase* ADGroup::DevFetchUnit(std::string_view code) const {
    for (ADUnitBase* unit : _lstUnits)
        if (unit->code() == code) return unit;
    return nullptr;
}

void BannerGroup::OnUnitFail(ADUnitBase& unit) {
    if (_lstUnits.size() > 1) unit.RebuildRawUnit();
    ADGroup::OnUnitFail(unit);
}

} // namespace pumvale
