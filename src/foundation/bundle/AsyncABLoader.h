#pragma once

#include "engine/scene/Routine.h"
#include "foundation/base/DelegateDef.h"

#include <map>

namespace pumvale {

/// Loads shipped bundles through the asset cipher, two at a time. All who ask for one path share its load.
class AsyncABLoader {
public:
    static constexpr int MaxLoadingCnt = 2;
    static constexpr int MaxRetryCnt = 3;

    /// Hears the path of a bundle that has failed for the last time.
    static inline calleeStr2Void AnalysticError;

    /// `onLoaded` gets null for a failure. With `foceSync` the bundle is made as soon as its turn comes, and not tried again.
    static void Load(const std::string& path, calleeStrAB2Void onLoaded, bool foceSync = false);

private:
    struct Request {
        std::vector<calleeStrAB2Void> calleeComplete;
        bool foce2Sync = false;
    };

    static void ProcessLoading();
    static engine::Routine Run(std::string path);
    static void HandleABComplete(const std::string& path, const std::shared_ptr<AssetBundle>& bundle);

    static std::map<std::string, Request> _dictLoaders;
    static inline std::vector<std::string> _lstWait4Loading;
};

} // namespace pumvale
