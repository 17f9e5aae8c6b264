/*
 * Serves a placement by walking its groups in configured order, both to load and to show. Groups
 * are looked up by name at each call, so a name without a built group is passed over. Showing
 * hands the callback to the chosen group, which answers it when the show ends.
 */
#include "services/ads/layer/ADSceneBase.h"

#include "services/ads/layer/ADGroup.h"
#include "services/ads/layer/ADUtil.h"
#include "services/ads/layer/AdMonitor.h"
#include "services/ads/layer/NativeAd.h"

namespace pumvale {

AdRegistry<ADSceneBase> ADSceneBase::_dictScene;

void ADSceneBase::BuildScenes(const std::vector<AdSceneInfo>& records) {
    for (const AdSceneInfo& record : records) _dictScene.Add(record.code, std::make_unique<ADSceneBase>(record));
}

std::string_view ADSceneBase::LoadGroup() {
    std::string_view result = "no_group";
    for (const AdGroupBrief& entry : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(entry.group);
        if (!group) continue;
        // Here the weight is a daily quota. With weight 3 and 2 shows today, this group alone is
        // loaded and the walk stops; after the third show the walk goes on to later groups.
        if (entry.policy == GROUP_POLICY::DAILY_CNT_LIMIT && ADUtil::FetchDailyShowCntInScene(name(), entry.group) < entry.weight)
            return group->Load();
        result = ADUtil::GetSceneCheckResult(group->Load(), result);
    }
    return result;
}

ADGroup* ADSceneBase::FetchSuitGroup() const {
    for (const AdGroupBrief& entry : _info.groups) {
        ADGroup* group = ADGroup::FetchGroup(entry.group);
        // A group that still holds a close callback is in the middle of a show.
        if (group && group->isAvaiable() && group->calleeClose.empty() && !AdMonitor::InGlobalGroupShowCD(group->cooldown())) return group;
    }
    return nullptr;
}

void ADSceneBase::Show(ADExternalHandleDef::calleeBool2Void calleeClose) {
    ADGroup* group = FetchSuitGroup();
    if (!group) return calleeClose(false);

    // The group holds the callback, so that a second show of this placement cannot take the first one's place.
    group->calleeClose = std::move(calleeClose);
    group->Show(name());
    OnShow(group->code());
}

void ADSceneBase::OnShow(const std::string& groupName) {
    // The name belongs to a group that FetchSuitGroup took from this same list, so the search
    // finds an entry.
    const auto entry = std::ranges::find(_info.groups, groupName, &AdGroupBrief::group);
    if (entry->policy == GROUP_POLICY::DAILY_CNT_LIMIT) ADUtil::ShowOnceInScene4DailySave(name(), groupName);
}

void ADSceneBase::ShowNative(const ADExternalHandleDef::calleeFetchNative2Show& callback) {
    const ADGroup* group = FetchSuitGroup();
    INativeUnit* unit = group ? group->FetchAvaiableNativeUnit() : nullptr;
    // The callback runs in every case, with null when no native advert can be had.
    callback(unit ? unit->PopAsWrapper() : nullptr);
}

} // namespace pumvale
