#pragma once

#include "foundation/base/SingletonBase.h"
#include "foundation/ui/UITool.h"

#include <map>

namespace pumvale {

/// The bundle side of `UITool`: the package "Shop" is the bundle "UI/shop".
class UIABandleProxy final : public SingletonBase<UIABandleProxy> {
public:
    /// For the packages whose names are more than their bundle's with a capital.
    std::map<std::string, std::string> dictAbName2PackName;
    /// The packages whose bundles are loaded at once.
    std::vector<std::string> lstFoceSyncPack;

    void Init() {}
    void InitSpecialKey() {}
    /// No package of this game comes from a bundle.
    bool UseBandleMode(const std::string& /*packageName*/) const { return false; }

    /// A bundle that fails to load calls nobody back.
    void LoadBandle(const std::string& packageName, UITool::calleeBandleLoaded onBandleLoaded);
    std::string AbName2PackName(const std::string& abName) const;
    void AppendSpecialKey(const std::string& pkName);
    void AddFoceSyncPack(const std::string& packName);

private:
    friend SingletonBase;

    UIABandleProxy() = default;
};

} // namespace pumvale
