#pragma once

#include "services/ads/ADExternalHandleDef.h"
#include "services/ads/layer/AdCfg.h"
#include "services/ads/layer/AdRegistry.h"

#include <string>
#include <string_view>

namespace pumvale {

class ADGroup;

/// A placement: a name by which the game asks for an advert, and the groups that it tries in order.
class ADSceneBase : public engine::Object {
public:
    static void BuildScenes(const std::vector<AdSceneInfo>& records);
    static ADSceneBase* FetchScene(std::string_view name) { return _dictScene.Find(name); }
    static void ClearAllScenes() { _dictScene.Clear(); }

    explicit ADSceneBase(AdSceneInfo info) : _info(std::move(info)) {}

    const std::string& name() const { return _info.code; }
    bool isAvaiable() const { return FetchSuitGroup() != nullptr; }

    void Load() { LoadGroup(); }
    /// Ends in exactly one call of `calleeClose`, with whether a reward was earned: at once if there is nothing to show.
    void Show(ADExternalHandleDef::calleeBool2Void calleeClose);
    void ShowNative(const ADExternalHandleDef::calleeFetchNative2Show& callback);

protected:
    virtual void OnShow(const std::string& groupName);

private:
    std::string_view LoadGroup();
    /// The first that is ready, out of its cool-down and not in the middle of a show.
    ADGroup* FetchSuitGroup() const;

    static AdRegistry<ADSceneBase> _dictScene;

    AdSceneInfo _info;
};

} // namespace pumvale
