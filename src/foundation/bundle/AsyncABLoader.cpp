#include "foundation/bundle/AsyncABLoader.h"

#include "engine/base/Log.h"
#include "foundation/base/Core.h"
#include "foundation/bundle/AssetBundle.h"
#include "foundation/bundle/AssetFileUtil.h"
#include "foundation/extend/Collections.h"

namespace pumvale {
namespace {

/// Null also when the file cannot be read or deciphered.
std::shared_ptr<AssetBundle> CreateBundle(const std::string& path) {
    std::shared_ptr<AssetBundle> bundle;
    const auto create = [&bundle](const std::filesystem::path& file, const Bytes& bytes) {
        if (bytes) bundle = AssetBundle::LoadFromMemory(file.filename().string(), *bytes);
    };
    engine::Dispensable(path, [&] { AssetFileUtil::FetchRawBytesInStreamAsync(path, calleeStrBytes2Void::Unowned(create), true); });
    return bundle;
}

} // namespace

void AsyncABLoader::Enqueue(const std::string& path, std::shared_ptr<AsyncABLoader> loader) {
    loader->_pathAB = path;
    _dictLoaders[path] = std::move(loader);
    _lstWait4Loading.push_back(path);
}

void AsyncABLoader::Join(calleeStrAB2Void onLoaded, bool foceSync) {
    _foce2Sync |= foceSync;
    _calleeComplete.push_back(std::move(onLoaded));
}

void AsyncABLoader::ProcessLoading() {
    const auto cntLoading = std::ssize(_dictLoaders) - std::ssize(_lstWait4Loading);
    if (cntLoading >= MaxLoadingCnt || _lstWait4Loading.empty()) return;
    Core& host = *Core::inst();
    host.StartRoutine(Run(_dictLoaders.at(QuonListExtend::Shift(_lstWait4Loading))));
}

engine::Routine AsyncABLoader::Run(std::shared_ptr<AsyncABLoader> loader) {
    const std::string& path = loader->_pathAB;
    std::shared_ptr<AssetBundle> bundle;
    if (loader->_foce2Sync) {
        bundle = CreateBundle(path);
    } else {
        for (int cntRetry = 0; !bundle && cntRetry <= MaxRetryCnt; ++cntRetry) {
            co_await engine::NextFrame();
            bundle = CreateBundle(path);
        }
        if (!bundle) engine::Guarded(path, [&] { AnalysticError(path); });
    }
    loader->HandleABComplete(bundle);
}

void AsyncABLoader::HandleABComplete(const std::shared_ptr<AssetBundle>& bundle) {
    _dictLoaders.erase(_pathAB); // First, so that a callback may ask for the same path again.
    for (const calleeStrAB2Void& callee : _calleeComplete) engine::Guarded(_pathAB, [&] { callee(_pathAB, bundle); });
    Dispose();
    ProcessLoading();
}

} // namespace pumvale
