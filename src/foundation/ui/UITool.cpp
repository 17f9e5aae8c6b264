/*
 * Keeps track of the loaded UI packages and converts positions between the world and the UI. A
 * package from a bundle is listed in waiting while it loads and in added once it is registered;
 * one from the assets goes straight to added. Requests for a package that is still loading join
 * its callback list instead of starting a second load.
 */
#include "foundation/ui/UITool.h"

#include "engine/render/Camera.h"
#include "engine/ui/package/Package.h"
#include "foundation/bundle/AssetBundle.h"
#include "foundation/extend/Collections.h"
#include "foundation/ui/Toolkit.h"
#include "foundation/ui/UnitCvtUtil.h"

namespace pumvale {

using engine::Vec2;
using engine::Vec3;

namespace {

/// In a bundle, a package's files are in the folder of its name with this appended.
constexpr char MAIN_ASSET_SUFFIX[] = "_fui";

std::vector<std::string> added;
std::set<std::string> persistent;
std::map<std::string, std::vector<engine::Action>> waiting;
UITool::calleeUseBandle useBandleMode;
UITool::calleeLoadBandle loadBandleOf;

void OnPackBandleLoaded(const std::shared_ptr<AssetBundle>& bundle, const std::string& packName) {
    if (!bundle) return;
    const std::string name = packName.empty() ? bundle->name() : packName;
    // The list is taken out and its entry erased before the callbacks run, so a callback may call
    // LoadUIPackage without disturbing the loop below.
    const std::vector<engine::Action> callbacks = std::exchange(waiting[name], {});
    waiting.erase(name);

    ui::Package::Add(name, ui::FileSource::Memory(bundle->name(), bundle->FilesIn(name + MAIN_ASSET_SUFFIX)));
    // Comes before the callbacks, so that HasLoaded is already true inside them.
    QuonListExtend::AddSole(added, name);
    for (const engine::Action& callback : callbacks) callback();
}

} // namespace

void UITool::LoadUIPackage(const std::string& packageName, engine::Action onComplete, bool needDisposeWhenRestart,
                           std::string_view dirOffset) {
    // Recorded before the early return, so a package that is already loaded can still be made to
    // outlast RemoveAllPackage. A later request with true does not take the mark away.
    if (!needDisposeWhenRestart) persistent.insert(packageName);
    if (HasLoaded(packageName)) return onComplete();

    if (waiting.contains(packageName)) {
        QuonListExtend::AddSole(waiting[packageName], onComplete);
    } else if (useBandleMode(packageName)) {
        // Stored before the load starts, because a loader that answers at once looks for the
        // callbacks here.
        waiting[packageName] = {std::move(onComplete)};
        loadBandleOf(packageName, &OnPackBandleLoaded);
    } else {
        ui::Package::Add(UI_DIR + std::string(dirOffset) + packageName);
        added.push_back(packageName);
        onComplete();
    }
}

void UITool::LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
    LoadUIPackage(packageName, nullptr, needDisposeWhenRestart);
}

bool UITool::HasLoaded(std::string_view packageName) {
    return std::ranges::find(added, packageName) != added.end();
}

void UITool::RemovePackage(const std::string& packageName) {
    if (QuonListExtend::RemoveSole(added, packageName) >= 0) ui::Package::Remove(packageName);
}

void UITool::RemoveAllPackage() {
    // Goes through a copy, since RemovePackage shortens the list itself.
    for (const std::string& name : std::vector(added))
        if (!persistent.contains(name)) RemovePackage(name);
}

void UITool::Init4ABMode(calleeUseBandle useBandle, calleeLoadBandle loadBandle) {
    useBandleMode = std::move(useBandle);
    loadBandleOf = std::move(loadBandle);
}

Vec2 UITool::WorldPosToUIGlobalPos(Vec3 worldPos) {
    const Vec3 point = engine::Ref(engine::Camera::Main())->WorldToScreen(worldPos);
    // Behind the camera z is negative and the whole vector is negated before the flip: on a screen
    // 1080 high, (300, 200, -5) becomes (-300, -200, 5) and ends as (-300, 1280).
    return UnitCvtUtil::ScreenPos2NativePos(point.z < 0 ? -point : point);
}

Vec2 UITool::WorldPosToUILocalPos(const ui::Widget& component, Vec3 worldPos) {
    return component.GlobalToLocal(WorldPosToUIGlobalPos(worldPos));
}

Vec3 UITool::UIGlobalPosToWorldPos(Vec2 uiGlobalPos, float cameraForwardZ) {
    // The flip is its own inverse, so the same function serves this way too.
    return engine::Ref(engine::Camera::Main())->ScreenToWorld({UnitCvtUtil::ScreenPos2NativePos(uiGlobalPos), cameraForwardZ});
}

Vec3 UITool::UILocalPosToWorldPos(const ui::Widget& component, Vec2 uiLocalPos, float cameraForwardZ) {
    return UIGlobalPosToWorldPos(component.LocalToGlobal(uiLocalPos), cameraForwardZ);
}

} // namespace pumvale
