#pragma once

#include "engine/scene/Routine.h"
#include "foundation/base/DelegateDef.h"

#include <map>
#include <memory>

namespace pumvale {

/// The load of one shipped bundle through the asset cipher. Two run at a time, and all who ask for one path share its load.
class AsyncABLoader {
public:
    static constexpr int MaxLoadingCnt = 2;
    static constexpr int MaxRetryCnt = 3;

    /// Hears the path of a bundle that has failed for the last time.
    static inline calleeStr2Void AnalysticError;

    /// `onLoaded` gets null for a failure. With `foceSync` the bundle is made as soon as its turn comes, and not tried again.
    /// The first to ask for a path chooses the class of its loader.
    template <std::derived_from<AsyncABLoader> Loader = AsyncABLoader>
    static void Load(const std::string& path, calleeStrAB2Void onLoaded, bool foceSync = false) {
        if (!_dictLoaders.contains(path)) Enqueue(path, std::make_shared<Loader>());
        _dictLoaders.at(path)->Join(std::move(onLoaded), foceSync);
        ProcessLoading();
    }

    virtual ~AsyncABLoader() = default;

protected:
    /// Tells those who wait, and makes room for the next load. An override must call it.
    virtual void HandleABComplete(const std::shared_ptr<AssetBundle>& bundle);
    /// The loader's last step, after its callbacks.
    virtual void Dispose() { _calleeComplete.clear(); }

    std::string _pathAB;

private:
    static void Enqueue(const std::string& path, std::shared_ptr<AsyncABLoader> loader);
    static void ProcessLoading();
    /// Keeps its loader alive to the end.
    static engine::Routine Run(std::shared_ptr<AsyncABLoader> loader);
    void Join(calleeStrAB2Void onLoaded, bool foceSync);

    static inline std::map<std::string, std::shared_ptr<AsyncABLoader>> _dictLoaders;
    static inline std::vector<std::string> _lstWait4Loading;

    std::vector<calleeStrAB2Void> _calleeComplete;
    bool _foce2Sync = false;
};

} // namespace pumvale
