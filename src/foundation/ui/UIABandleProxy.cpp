/*
 * Maps UI package names to bundle names and back, and loads the bundles. LoadBandle lowers the
 * name to find the bundle, then gives its callback a package name that AbName2PackName works out
 * from the loaded bundle, not the name it was asked for.
 */
#include "foundation/ui/UIABandleProxy.h"

#include "foundation/bundle/AssetBundle.h"
#include "foundation/bundle/AsyncABLoader.h"
#include "foundation/extend/Collections.h"
#include "foundation/extend/Scalars.h"

#include <locale>

namespace pumvale {
namespace {

std::string BundleNameOf(std::string packageName) {
    // The classic locale keeps the result the same whatever language the device is set to.
    for (char& letter : packageName) letter = std::tolower(letter, std::locale::classic());
    return packageName;
}

} // namespace

void UIABandleProxy::LoadBandle(const std::string& packageName, UITool::calleeBandleLoaded onBandleLoaded) {
    const auto finish = [onBandleLoaded = std::move(onBandleLoaded)](const std::string&, const std::shared_ptr<AssetBundle>& bundle) {
        if (bundle) onBandleLoaded(bundle, inst().AbName2PackName(bundle->name()));
    };
    const bool atOnce = std::ranges::count(lstFoceSyncPack, packageName) > 0;
    AsyncABLoader::Load(UITool::UI_DIR + BundleNameOf(packageName), calleeStrAB2Void::Unowned(finish), atOnce);
}

std::string UIABandleProxy::AbName2PackName(const std::string& abName) const {
    const auto special = dictAbName2PackName.find(abName);
    return special != dictAbName2PackName.end() ? special->second : StringUtil::ToUpper1st(abName);
}

void UIABandleProxy::AppendSpecialKey(const std::string& pkName) {
    // Lowering loses inner capitals: "MainMenu" becomes "mainmenu", which would come back as
    // "Mainmenu" without this entry. A key that is already there keeps its first name.
    dictAbName2PackName.try_emplace(BundleNameOf(pkName), pkName);
}

void UIABandleProxy::AddFoceSyncPack(const std::string& packName) {
    QuonListExtend::AddSole(lstFoceSyncPack, packName);
}

} // namespace pumvale
