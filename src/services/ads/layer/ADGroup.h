#pragma once

#include "services/ads/ADExternalHandleDef.h"
#include "services/ads/layer/ADUnitBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace pumvale {

class INativeUnit;

/// Units that stand in for each other. It loads one at a time, moves on to the next when one fails, and shows the first that is ready.
class ADGroup : public engine::Object {
public:
    static void BuildGroups(const std::vector<AdGroupRawData>& records);
    static ADGroup* FetchGroup(std::string_view id) { return _dictGroup.Find(id); }
    static void ClearGroups();

    /// Hears, once, how the present show ended.
    ADExternalHandleDef::calleeBool2Void calleeClose;
    /// Hears the group's code when its last unit has failed.
    ADExternalHandleDef::calleeStr2Void calleeFailed;

    explicit ADGroup(AdGroupRawData info) : _info(std::move(info)) {}

    const std::string& code() const { return _info.code; }
    int cooldown() const { return _info.cooldown; }
    bool isAvaiable() const { return FirstReadyUnit() != nullptr; }

    /// Answers "exist" when no load is needed, "add" when it asked for one, and "cd" when no unit may be asked now.
    std::string_view Load();
    void LoadAllUnits();
    void Show(const std::string& sceneName);
    INativeUnit* FetchAvaiableNativeUnit() const;
    void Destroy();

    AD_UNIT_STATE DevFetchState() const;
    ADUnitBase* DevFetchUnit(std::string_view code) const;

protected:
    virtual void OnUnitFail(ADUnitBase& unit);

    std::vector<engine::Ref<ADUnitBase>> _lstUnits;

private:
    void InitUnits();
    void ReleaseUnits();
    ADUnitBase* FirstReadyUnit() const;
    bool CheckGroup4Load();
    void InvokeUnitLoad(ADUnitBase& unit);
    void OnUnitLoadFail(const ADUnitBase& failed);
    void CheckGroupFailed();
    void OnUnitClose(ADUnitBase& unit);
    /// Whether it followed the unit until now.
    bool StopFollowing(const ADUnitBase& unit);
    void EndShow(bool canVideoReward);

    static AdRegistry<ADGroup> _dictGroup;

    AdGroupRawData _info;
};

/// A group of banners: one that fails makes room for the next.
class BannerGroup final : public ADGroup {
public:
    using ADGroup::ADGroup;

protected:
    void OnUnitFail(ADUnitBase& unit) override;
};

} // namespace pumvale
