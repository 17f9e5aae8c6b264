#pragma once

#include "engine/base/Math.h"
#include "foundation/base/DelegateDef.h"

#include <string_view>

namespace engine::ui {
class Widget;
}

namespace pumvale {

/// Loads each UI package once, from the assets or from a bundle, and converts between world and UI positions.
class UITool {
public:
    using calleeUseBandle = engine::Delegate<bool(const std::string& packageName)>;
    using calleeBandleLoaded = engine::Delegate<void(std::shared_ptr<AssetBundle> bundle, const std::string& packName)>;
    using calleeLoadBandle = engine::Delegate<void(const std::string& packageName, calleeBandleLoaded onLoaded)>;

    static inline std::string UI_DIR = "UI/";

    /// Calls `onComplete` when the package is there, which is at once unless it comes from a bundle.
    /// Without `needDisposeWhenRestart` it outlasts `RemoveAllPackage`. Throws `engine::DataError` for a missing package.
    static void LoadUIPackage(const std::string& packageName, engine::Action onComplete, bool needDisposeWhenRestart,
                              std::string_view dirOffset = "");
    static void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart);
    static bool HasLoaded(std::string_view packageName);
    static void RemovePackage(const std::string& packageName);
    static void RemoveAllPackage();
    /// From now on the first callback picks the packages that come from bundles, and the second loads those.
    static void Init4ABMode(calleeUseBandle useBandle, calleeLoadBandle loadBandle);

    /// Through the main camera. A point behind it is mirrored.
    static engine::Vec2 WorldPosToUIGlobalPos(engine::Vec3 worldPos);
    static engine::Vec2 WorldPosToUILocalPos(const engine::ui::Widget& component, engine::Vec3 worldPos);
    static engine::Vec3 UIGlobalPosToWorldPos(engine::Vec2 uiGlobalPos, float cameraForwardZ);
    static engine::Vec3 UILocalPosToWorldPos(const engine::ui::Widget& component, engine::Vec2 uiLocalPos, float cameraForwardZ);
};

} // namespace pumvale
